// The program on the engine's road, as a user with hardware meets it: the
// detection set to one address where a simulated sender with its cards
// answers (in this process, on loopback), of the Z family on its stream and
// of the S family on datagrams, and a video processor on its stream.
// Started so, the program leaves demo mode; the device page's detection
// shows the sender, its ports and the cards behind each.
#include "WholeJob.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include <QTreeWidgetItemIterator>

#include "ControlTreeView.h"
#include "CustomSpinBox.h"
#include "FeedstageLayerView.h"
#include "FreezeBlackWidget.h"
#include "LightAdjWidget.h"
#include "PicAdjustWidget.h"
#include "FeedstageTreeWidget.h"
#include "ReceiverHeaderView.h"
#include "ReceiverListModel.h"
#include "ReceiverListView.h"
#include "Sender.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SenderTreeDefine.h"
#include "DeviceSimulator.h"
#include "DevlogicGlobal.h"
#include "ProcessorZDefine.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SimulatedSender.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;

// Six ports: the S family's sender type has them.
constexpr unsigned kPorts = 6;
constexpr unsigned kCards = 2;

// The program started against a simulator of the given options.
class SimulatedSenderBase : public WholeProgram {
protected:
    void Start(const fenxtest::CSimulatedSender::SOptions& o) {
        FENX_REQUIRE_ISOLATED_NETWORK();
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

class SimulatedSenderProgram : public SimulatedSenderBase,
                               public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        fenxtest::CSimulatedSender::SOptions o;
        o.model = GetParam();
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        Start(o);
    }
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

// The simulated sender out of the box is a real device's: its control page
// opens at full brightness with the screen shown (it opened at 0 % with
// "Black screen" ticked, a black wall on hardware).
TEST_P(SimulatedSenderProgram, ControlPageOpensAtFullBrightnessWithTheScreenShown) {
    m_host->OpenStartProject();
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    Page()->DetectButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable());
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    Settle();
    auto* light = m_window->findChild<CLightAdjWidget*>();
    auto* black = m_window->findChild<CFreezeBlackWidget*>();
    ASSERT_TRUE(light && black);
    EXPECT_EQ(light->GetValueBox()->value(), 100.0);
    EXPECT_EQ(light->GetSlider()->value(), 100);
    EXPECT_FALSE(black->GetBlackout()->isChecked());
    EXPECT_FALSE(black->GetFreeze()->isChecked());
    const CSender* s = GetProjectData()->GetSender(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetBrightness(), 100);
    EXPECT_FALSE(s->IsBlackout());
    EXPECT_EQ(s->GetColorTempValue(), 6500);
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
// holds, 192.168.1.192 (it held 0.0.0.0, and the import of that same file
// said it found no parameters for the processor and took nothing; then
// 192.1.168.192, the record's bytes turned twice), and a second export after
// the import holds every section as the first did, each input's included.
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
print(len(sa), ' '.join(sorted(k for k in set(sa) | set(sb) if sa.get(k) != sb.get(k))))
def leaves(e, path, out):
    if len(e) == 0: out.append((path, e.text))
    for i, c in enumerate(e): leaves(c, path + '/' + c.tag + str(i), out)
la, lb = [], []
leaves(a, '', la); leaves(b, '', lb)
for x, y in zip(la, lb):
    if x != y:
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
    EXPECT_EQ(named[0], "192.168.1.192");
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

namespace {

// Little-endian values of a simulator's block, as its answer lays them out.
unsigned U16(const std::string& b, size_t at) {
    return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8;
}
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16;
}
float F32(const std::string& b, size_t at) {
    const uint32_t bits = U32(b, at);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
int RoundHalfAway(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

// A seeded model: its family and, for the Z family, its type code. Type 53
// has HDR and exact colour (the type-40 sender has neither, and its
// detection leaves their fields at 0) and is asked the presets and port
// groups only; type 68 is asked besides the test patterns, split lines,
// colour cube and curves, 3D LUT, frame rate, balance and peak brightness;
// type 66 the test patterns, split lines, signal backup, balance and frame
// rate.
struct SSeededModel {
    char family;
    unsigned type;
};
void PrintTo(const SSeededModel& m, std::ostream* os) {
    *os << m.family << ' ' << m.type;
}
std::string SeededName(const ::testing::TestParamInfo<SSeededModel>& i) {
    return std::string(1, i.param.family) +
           (i.param.family == 'Z' && i.param.type != 53 ? std::to_string(i.param.type) : "");
}

// The simulated sender set to a state drawn from a fixed seed, in which each
// value its detection answers is neither zero nor a device's default.
class SeededSenderProgram : public SimulatedSenderBase,
                            public ::testing::WithParamInterface<SSeededModel> {
protected:
    static constexpr uint64_t kSeed = 20270101;
    void SetUp() override {
        fenxtest::CSimulatedSender::SOptions o;
        o.model = Family();
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        o.stateSeed = kSeed;
        if (o.model == 'Z') o.senderType = GetParam().type;
        Adjust(o);
        Start(o);
    }
    char Family() const { return GetParam().family; }
    unsigned ZType() const { return GetParam().type; }
    // The sender-specific blocks the detection asks of this Z model,
    // besides the presets and port groups.
    std::set<uint8_t> AskedBlocks() const {
        switch (ZType()) {
            case 68:
                return {37, 35, 39, 46, 47, 48, 41, 57};
            case 66:
                return {37, 35, 43, 41, 48};
            default:
                return {};
        }
    }
    bool Asked(uint8_t type) const { return AskedBlocks().count(type) != 0; }
    // A sender-specific block as the record should hold it: the kept one
    // when the detection asks it, else nothing read (zeros).
    std::string Specific(uint8_t type) const {
        const std::string kept = m_sim->ZGeneral(type);
        return Asked(type) ? kept : std::string(kept.size(), '\0');
    }
    // A case's own model, before the simulator starts.
    virtual void Adjust(fenxtest::CSimulatedSender::SOptions&) const {}
    void Detect() {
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
        CCustomMessageBox::SetShowHook(nullptr);
        EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    }
    struct SField {
        std::string name;
        double device;   // worked from the simulator's bytes by the rules of its answer
        double project;  // what the project's sender holds
    };
    static void Walk(const std::vector<SField>& fields) {
        for (const SField& f : fields) EXPECT_EQ(f.project, f.device) << f.name;
    }
    // The picture adjustment as both families answer it from byte `at`:
    // mode, hue, saturation, compensation and contrast.
    static std::vector<SField> PictureFields(const std::string& b, size_t at, CSender* s) {
        return {
            {"picture adjustment", double(b[at] == 1), double(s->IsPicAdjEnable())},
            {"hue", double(int(F32(b, at + 1) * 100.0 + 3000.0)), double(s->GetHueValue())},
            {"saturation", double(int(F32(b, at + 5) * 100.0)), double(s->GetSatuValue())},
            {"brightness compensation", double(int32_t(U32(b, at + 9)) + 30),
             double(s->GetBrightCompValue())},
            {"contrast", double(int(F32(b, at + 13) * 100.0)), double(s->GetContrastValue())},
        };
    }
};

// The Z family: each field of the project's sender that a detection fills,
// against the sender's kept state (status, picture and colour, 3D, network,
// Art-Net, picture adjustment and audio blocks; the inputs with their range,
// cut, EDID and balance; the port groups).
TEST_P(SeededSenderProgram, ProjectSenderHoldsWhatTheDeviceAnswers) {
    ASSERT_NO_FATAL_FAILURE(Detect());
    CSender* s = GetProjectData()->GetSender(0);
    ASSERT_NE(s, nullptr);
    if (Family() == 'S') {
        const std::string a = m_sim->SDetectBlock();
        // Brightness linear with the better-grey byte on, else on the 2.5
        // curve; colour temperature high then low.
        const double level = uint8_t(a[0x25]) / 255.0;
        const bool gray = a[0x28] != 0;
        const std::vector<SField> sFields{
            {"brightness", double(RoundHalfAway((gray ? level : std::pow(level, 2.5)) * 100.0)),
             double(s->GetBrightness())},
            {"better grey", double(gray), double(s->IsBetterGray())},
            {"colour temperature", double(uint8_t(a[0x2F]) * 256 + uint8_t(a[0x30])),
             double(s->GetColorTempValue())},
            {"blackout", double(a[0x24] == 0), double(s->IsBlackout())},
            {"freeze", double(a[0x87] != 0), double(s->IsFreezed())},
            {"zero latency", double(a[0x72] != 0), double(s->IsZeroLatency())},
            {"low latency", double(a[0x72] != 0), double(s->IsLowLatency())},
            {"red", double(uint8_t(a[0x2B]) * 257), double(s->GetCurColorRGB().rgba64().red())},
            {"green", double(uint8_t(a[0x2C]) * 257), double(s->GetCurColorRGB().rgba64().green())},
            {"blue", double(uint8_t(a[0x2D]) * 257), double(s->GetCurColorRGB().rgba64().blue())},
            {"fibre output", double((a[0xAB] >> 1) & 1), double(s->IsFiberout())},
            {"sync source", double(a[0xB0] == 1), double(s->IsSyncSource())},
        };
        Walk(sFields);
        Walk(PictureFields(a, 0x171, s));
        return;
    }
    const std::string st = m_sim->ZGeneral(3), c = m_sim->ZGeneral(5), d = m_sim->ZGeneral(13),
                      n = m_sim->ZGeneral(14), art = m_sim->ZGeneral(15), pic = m_sim->ZGeneral(17),
                      au = m_sim->ZGeneral(33);
    const uint32_t word0 = U32(st, 0);
    auto bit = [&](int b) { return double((word0 >> b) & 1); };
    auto gain = [&](int k) { return double(RoundHalfAway(F32(c, 4 + 4 * k) * 255.0) * 257); };
    const QRgba64 rgb = s->GetCurColorRGB().rgba64();
    const bool hdr = ZType() != 66;
    std::vector<SField> fields{
        {"brightness", double(RoundHalfAway(F32(c, 0) * 100.0)), double(s->GetBrightness())},
        {"colour temperature", double(U16(c, 16)), double(s->GetColorTempValue())},
        {"by colour temperature", 0, double(s->IsAdjByColorTemp())},
        {"red", gain(0), double(rgb.red())},
        {"green", gain(1), double(rgb.green())},
        {"blue", gain(2), double(rgb.blue())},
        {"test mode", double(uint8_t(st[28])), double(s->GetCurTestModel())},
        // Type 66 has no HDR: the project takes it as off.
        {"HDR", double(hdr && st[70] != 0), double(s->IsHDREnable())},
        {"HDR status", hdr ? double(uint8_t(st[70])) : 0, double(s->GetHDRStatus())},
        {"HDR dynamic calibration", double(c[117] == 1), double(s->IsHDRDynamicCali())},
        {"colour-space transform", double(uint8_t(c[106])), double(s->GetColorSpaceTransMode())},
        {"exact colour", double((U32(st, 4) >> 5) & 1), double(s->IsExactColorEnable())},
        {"freeze", bit(1), double(s->IsFreezed())},
        {"blackout", 1 - bit(0), double(s->IsBlackout())},
        {"better grey", bit(7), double(s->IsBetterGray())},
        {"zero latency", bit(4), double(s->IsZeroLatency())},
        {"low latency", bit(4), double(s->IsLowLatency())},
        {"fibre output", bit(3), double(s->IsFiberout())},
        {"network-port configuration", double(uint8_t(st[93])), double(s->GetNetPortConfig())},
        {"low-latency board", double(uint8_t(st[102])), double(s->GetLowLatencyBoard())},
        // The sync-source switch is the S family's: a Z sender's project
        // takes it as off, whatever the record's byte.
        {"sync source", 0, double(s->IsSyncSource())},
        {"input audio", double(uint8_t(st[81])), double(s->GetInputAudio())},
        {"volume", double(uint8_t(au[0])), double(s->GetInputVolume())},
        {"VSync multiplication", double(uint8_t(st[86])), double(s->GetVSyncMultiFreq())},
        {"VSync multiplication way", double(uint8_t(st[95])), double(s->GetVSyncMultiWay())},
        {"VSync multiplication flag", double(st[100] != 0), double(s->GetVSyncMultiFlag())},
        {"VSync delay", double(U32(st, 57)), double(s->GetVsyncDelay())},
        {"virtual pixels", double(uint8_t(st[105])), double(s->GetVirtualPixStatus())},
        {"virtual-pixel trace", double(st[108] & 1), double(s->GetVirtualPixRouting())},
        {"address",
         double(uint32_t(uint8_t(n[1])) | uint32_t(uint8_t(n[2])) << 8 |
                uint32_t(uint8_t(n[3])) << 16 | uint32_t(uint8_t(n[4])) << 24),
         double(uint32_t(s->GetNetSenderIP()))},
    };
    SExactColorParam exact;
    s->GetExactColorInfo(exact);
    fields.push_back({"colour-space mode", double(uint8_t(c[73])), double(exact.colorMode)});
    fields.push_back({"known after calibration", double(uint8_t(c[20])), double(exact.bKnown)});
    fields.push_back(
        {"known before calibration", double(uint8_t(c[122])), double(exact.preScreenMode)});
    fields.push_back({"screen brightness", double(U16(c, 107)), double(exact.ledBrightness)});
    for (int k = 0; k < 4; ++k) {
        const SColorPrimary& post = exact.primaries[k];
        const SColorPrimary& pre = exact.preScreen[k];
        fields.push_back({"after calibration, luminance", F32(c, 21 + 12 * k), post.luminance});
        fields.push_back({"after calibration, x", F32(c, 25 + 12 * k), post.lumX});
        fields.push_back({"after calibration, y", F32(c, 29 + 12 * k), post.lumY});
        fields.push_back({"custom space, x", F32(c, 74 + 8 * k), post.spaceX});
        fields.push_back({"custom space, y", F32(c, 78 + 8 * k), post.spaceY});
        fields.push_back({"before calibration, luminance", F32(c, 123 + 12 * k), pre.luminance});
        fields.push_back({"before calibration, x", F32(c, 127 + 12 * k), pre.lumX});
        fields.push_back({"before calibration, y", F32(c, 131 + 12 * k), pre.lumY});
    }
    Sender3D d3;
    s->Get3D(d3);
    fields.push_back({"3D", double(d[0] != 0), double(d3.bEnable)});
    fields.push_back({"3D eye order", double(d[6] == 0), double(d3.bRightFirst)});
    fields.push_back({"3D horizontal offset", double(U16(d, 7)), double(d3.rightOffsetH)});
    fields.push_back({"3D delay", double(U16(d, 9)), double(d3.delayTime)});
    for (int k = 0; k < 4; ++k) {
        fields.push_back({"3D left eye", double(uint8_t(d[2 + k])), double(d3.left[k].sourceType)});
        fields.push_back(
            {"3D right eye", double(uint8_t(d[20 + k])), double(d3.right[k].sourceType)});
    }
    SenderDMX dmx;
    s->GetDMX(dmx);
    const unsigned address = U16(art, 0);
    const struct {
        const char* name;
        unsigned device;
        int project;
    } artNet[] = {
        {"net", address >> 8, dmx.netAddress},
        {"sub-net", (address >> 4) & 0xF, dmx.subNetAddress},
        {"universe", address & 0xF, dmx.universe},
        {"brightness on", art[2] & 1u, dmx.brightness.bEnable},
        {"RGB on", (art[2] >> 1) & 1u, dmx.rgb.bEnable},
        {"colour temperature on", (art[2] >> 2) & 1u, dmx.colorTemp.bEnable},
        {"test mode on", (art[2] >> 3) & 1u, dmx.testMode.bEnable},
        {"brightness channel", U16(art, 3), dmx.brightness.channel},
        {"brightness maximum", uint8_t(art[5]), dmx.brightnessMax},
        {"brightness minimum", uint8_t(art[6]), dmx.brightnessMin},
        {"red channel", U16(art, 7), dmx.rgb.channel},
        {"red maximum", uint8_t(art[9]), dmx.rMax},
        {"red minimum", uint8_t(art[10]), dmx.rMin},
        {"green channel", U16(art, 11), dmx.gChannel},
        {"green maximum", uint8_t(art[13]), dmx.gMax},
        {"green minimum", uint8_t(art[14]), dmx.gMin},
        {"blue channel", U16(art, 15), dmx.bChannel},
        {"blue maximum", uint8_t(art[17]), dmx.bMax},
        {"blue minimum", uint8_t(art[18]), dmx.bMin},
        {"colour-temperature channel", U16(art, 19), dmx.colorTemp.channel},
        {"colour-temperature maximum", uint8_t(art[21]) * 100u, dmx.colorTempMax},
        {"colour-temperature minimum", uint8_t(art[22]) * 100u, dmx.colorTempMin},
        {"test-mode channel", U16(art, 27), dmx.testMode.channel},
    };
    for (const auto& a : artNet) fields.push_back({a.name, double(a.device), double(a.project)});

    // The input blocks as the project keeps them: each input the model
    // lists (type 53 HDMI 1, its one input; type 66 a fixed list; type 68
    // lists the inputs of its boards, and the simulator answers no board
    // block), with its range, cut, EDID and balance; the k-th entry of the
    // cut, EDID and balance blocks names input HDMI 1 + k.
    const std::string in = m_sim->ZGeneral(8), cut = m_sim->ZGeneral(9), edid = m_sim->ZGeneral(11),
                      bal = m_sim->ZGeneral(41);
    constexpr unsigned kFirst = fenxtest::CSimZState::kSeededInput;
    SenderVideoInfo video;
    ASSERT_TRUE(s->GetSenderVideoInfo(&video));
    SenderVideoInputClip clip;
    ASSERT_TRUE(s->GetInputClipInfo(&clip));
    SenderEDID edids;
    ASSERT_TRUE(s->GetInputEDIDInfo(&edids));
    QList<SenderBalanced> balance;
    ASSERT_TRUE(s->GetSenderBalancedSetting(balance));
    int listed = 0, balanced = 0;
    for (int k = 0; k < 32; ++k) {
        const unsigned n = unsigned(video.entries[k].inputNumber);
        if (n < kFirst || n >= kFirst + 32) continue;
        ++listed;
        const size_t j = n - kFirst;
        const std::string c = cut.substr(16 * j, 16), e = edid.substr(8 * j, 8),
                          b = bal.substr(6 * j, 6);
        const std::string at = " " + std::to_string(n);
        // The range is the seeded input's status bit 3; an input the
        // sender does not report has none.
        double range = 0;
        for (size_t at8 = 1; at8 + 21 <= in.size(); at8 += 21)
            if (uint8_t(in[at8]) == n) range = (in[at8 + 1] >> 3) & 1;
        fields.push_back({"range" + at, range, double(video.entries[k].bRange)});
        const SVideoClipEntry& c0 = clip.entries[k];
        fields.push_back({"cut, input" + at, double(uint8_t(c[0])), double(c0.inputNumber)});
        fields.push_back({"cut on" + at, double(c[1] & 1), double(c0.bClip)});
        fields.push_back({"cut x" + at, double(U16(c, 2)), double(c0.x)});
        fields.push_back({"cut y" + at, double(U16(c, 4)), double(c0.y)});
        fields.push_back({"cut width" + at, double(U16(c, 6)), double(c0.width)});
        fields.push_back({"cut height" + at, double(U16(c, 8)), double(c0.height)});
        // The EDID of each input, or (a model that sets it from the control
        // page) the sender's one, in the first entry.
        const SEdidEntry& e0 = edids.entries[k];
        if (k == 0 || e0.inputNumber) {
            fields.push_back({"EDID, input" + at, double(n), double(e0.inputNumber)});
            fields.push_back({"EDID width" + at, double(U16(e, 2)), double(e0.width)});
            fields.push_back({"EDID height" + at, double(U16(e, 4)), double(e0.height)});
            fields.push_back({"EDID rate" + at, double(uint8_t(e[1])), double(e0.rate)});
            fields.push_back({"EDID colour flags" + at, double(uint8_t(e[6])), double(e0.flags)});
            fields.push_back({"EDID standard" + at, double(e[7] & 7), double(e0.standard)});
        }
        for (const SenderBalanced& sb : balance) {
            if (unsigned(sb.port) != n) continue;
            ++balanced;
            fields.push_back({"balance value" + at, double(uint8_t(b[1])), double(sb.value)});
            fields.push_back({"balance second" + at, double(uint8_t(b[2])), double(sb.param2)});
            fields.push_back({"balance third" + at, double(uint8_t(b[3])), double(sb.param3)});
        }
    }
    EXPECT_EQ(listed, ZType() == 68 ? 0 : ZType() == 66 ? 3 : 1);
    EXPECT_EQ(balanced, listed);
    EXPECT_EQ(balance.size(), listed);
    // The port groups: their count, names and ports.
    const std::string groups = m_sim->PortGroups();
    SPortGroupParam pg;
    ASSERT_TRUE(s->GetPortGroupInfo(pg));
    fields.push_back({"port groups", double(uint8_t(groups[0])), double(pg.validCount)});
    for (int g = 0; g < uint8_t(groups[0]); ++g) {
        const std::string name = groups.substr(1 + 40 * size_t(g), 32);
        EXPECT_EQ(pg.groups[g].name.toStdString(), name.substr(0, name.find('\0'))) << g;
        fields.push_back({"port group ports", double(uint8_t(groups[1 + 40 * g + 32])),
                          double(pg.groups[g].portFlags[0])});
    }
    // The larger models' blocks as the project keeps them (offsets count
    // from the block's data).
    if (Asked(48)) {
        const std::string f = m_sim->ZGeneral(48);
        SFrequencyFrameMultiParam ff;
        ASSERT_TRUE(s->GetFrequencyFrameMultiParam(&ff));
        fields.push_back(
            {"frequency multiplication", double(uint8_t(f[5])), double(ff.frequencyFlag)});
        fields.push_back({"frequency setting", double(uint8_t(f[6])), double(ff.frequencySetting)});
        fields.push_back({"frequency count", double(uint8_t(f[7])), double(ff.frequencyCount)});
        fields.push_back({"frame remapping", double(uint8_t(f[8])), double(ff.frameFlag)});
        fields.push_back({"frame count", double(uint8_t(f[9])), double(ff.frameCount)});
        for (int j = 0; j < 10; ++j) {
            const std::string e = f.substr(24 + 20 * size_t(j), 20);
            const SFrameRemapping& r = ff.frames[j];
            const std::string at = " " + std::to_string(j);
            fields.push_back({"frame setting" + at, double(uint8_t(e[1])), double(r.setting)});
            fields.push_back({"frame red" + at, double(U16(e, 4)), double(r.rLabel)});
            fields.push_back({"frame green" + at, double(U16(e, 6)), double(r.gLabel)});
            fields.push_back({"frame blue" + at, double(U16(e, 8)), double(r.bLabel)});
            fields.push_back({"frame x" + at, double(int32_t(U32(e, 12))), double(r.xLabel)});
            fields.push_back({"frame y" + at, double(int32_t(U32(e, 16))), double(r.yLabel)});
        }
    }
    if (Asked(35)) {
        const std::string l = m_sim->ZGeneral(35);
        SCuttingLineParam lines;
        s->GetCuttingLineInfo(lines);
        fields.push_back({"split lines shown", double(l[0] & 1), double(lines.bShow)});
        fields.push_back({"split lines, first count", double(uint8_t(l[1])), double(lines.hCount)});
        fields.push_back(
            {"split lines, second count", double(uint8_t(l[2])), double(lines.vCount)});
        for (int k = 0; k < 32; ++k) {
            fields.push_back({"split line, first " + std::to_string(k),
                              double(int16_t(U16(l, 7 + 2 * size_t(k)))), double(lines.hPos[k])});
            fields.push_back({"split line, second " + std::to_string(k),
                              double(int16_t(U16(l, 71 + 2 * size_t(k)))), double(lines.vPos[k])});
        }
    }
    if (Asked(57)) {
        const std::string peak = m_sim->ZGeneral(57);
        // The sender reports the strength doubled.
        SSenderPeakBrightness pb;
        ASSERT_TRUE(s->GetPeakBrightnessCoef(pb));
        fields.push_back(
            {"dynamic brightness", double((peak[0] >> 1) & 1), double(pb.bDynamicBrightness)});
        fields.push_back({"sharpening", double(uint8_t(peak[4]) / 2), double(pb.sharpen)});
    }
    if (Asked(39)) {
        const std::string cube = m_sim->ZGeneral(39);
        fields.push_back(
            {"colour cube", double(cube[0] != 0), double(s->GetColorCubeEnable(0, 0))});
        QList<SInputVideoColorCubeParam> list;
        s->GetColorCubeParams(list);
        const int n = std::min(int(uint8_t(cube[1])), 4);
        EXPECT_EQ(list.size(), n);
        for (int k = 0; k < std::min(n, int(list.size())); ++k) {
            const std::string g = cube.substr(8 + 92 * size_t(k), 92);
            const SInputVideoColorCubeParam& c = list[k];
            const std::string at = " " + std::to_string(k);
            fields.push_back({"cube input" + at, double(uint8_t(g[0])), double(c.pos.slotNumber)});
            fields.push_back({"cube on" + at, double(g[4] != 0), double(c.bEnable)});
            fields.push_back({"cube gamma" + at, double(U16(g, 5)), double(c.gamma)});
            for (int v = 0; v < 42; ++v)
                fields.push_back({"cube value" + at + "." + std::to_string(v),
                                  double(float(int16_t(U16(g, 8 + 2 * size_t(v)))) / 10.0f),
                                  double(c.coef[v])});
        }
    }
    if (Asked(46)) {
        const std::string curves = m_sim->ZGeneral(46);
        fields.push_back(
            {"colour curves", double(curves[0] != 0), double(s->GetColorCurveEnable(0, 0))});
        QList<SInputVideoColorCurveParam> list;
        s->GetColorCurveParams(list);
        const int n = std::min(int(uint8_t(curves[1])), 16);
        EXPECT_EQ(list.size(), n);
        for (int k = 0; k < std::min(n, int(list.size())); ++k) {
            const std::string g = curves.substr(8 + 96 * size_t(k), 96);
            const std::string at = " " + std::to_string(k);
            fields.push_back(
                {"curve input" + at, double(uint8_t(g[0])), double(list[k].pos.slotNumber)});
            fields.push_back({"curve on" + at, double(g[4] != 0), double(list[k].bEnable)});
            fields.push_back({"curve locked" + at, double(g[5] != 0), double(list[k].bLock)});
        }
    }
    if (Asked(47)) {
        const std::string lut = m_sim->ZGeneral(47);
        const int n = std::min(int(U16(lut, 4)), 4);
        for (int k = 0; k < n; ++k) {
            const std::string h = lut.substr(24 + 263 * size_t(k), 263);
            const int slot = uint8_t(h[0]);
            const std::string at = " " + std::to_string(k);
            ASSERT_NE(s->Get3DLUTData(slot, 0), nullptr) << k;
            fields.push_back(
                {"LUT on" + at, double(h[1] != 0), double(s->Get3DLUTEnable(slot, 0))});
            fields.push_back({"LUT strength" + at, double(float(U16(h, 2)) / 10.0f),
                              double(s->Get3DLUTStrength(slot, 0))});
            const std::string name = h.substr(7, 128), title = h.substr(7 + 128, 128);
            EXPECT_EQ(s->Get3DLUTFileName(slot, 0).toStdString(), name.substr(0, name.find('\0')));
            EXPECT_EQ(s->Get3DLUTFileTitle(slot, 0).toStdString(),
                      title.substr(0, title.find('\0')));
        }
    }
    Walk(fields);
    Walk(PictureFields(pic, 0, s));
}

// The Z family alone.
class SeededZSenderProgram : public SeededSenderProgram {};

// The Z family's record in the engine after a detection: every field the
// input, cut, EDID, joint, balance, preset and port-group answers fill, by
// the answers' byte layouts.
TEST_P(SeededZSenderProgram, EngineRecordHoldsTheInputAndSenderSpecificBlocks) {
    ASSERT_NO_FATAL_FAILURE(Detect());
    ASSERT_NE(g_pSenderData, nullptr);
    const SNewSenderCardInfo* z = g_pSenderData->GetNewSenderInfo(0);
    ASSERT_NE(z, nullptr);
    std::vector<SField> fields;
    auto add = [&](const std::string& name, double device, double record) {
        fields.push_back({name, device, record});
    };
    const std::string in = m_sim->ZGeneral(8);
    const unsigned count = uint8_t(in[0]);
    add("input count", count, z->inputCount);
    for (unsigned k = 0; k < count; ++k) {
        const std::string e = in.substr(1 + 21 * k, 21);
        const SSenderVideoInfo& r = z->inputs[k];
        const std::string at = " " + std::to_string(k);
        const unsigned flags = uint8_t(e[1]);
        add("input board" + at, uint8_t(e[0]), r.inputBoard);
        add("input boards" + at, uint8_t(e[0]), z->inputBoards[k]);
        add("input status" + at, flags, r.inputValid);
        add("input kind" + at, uint8_t(e[2]), r.inputKind);
        add("input word 0" + at, U16(e, 3), r.inputWord0);
        add("input word 1" + at, U16(e, 5), r.inputWord1);
        add("input word 2" + at, U16(e, 7), r.inputWord2);
        add("input width" + at, U16(e, 9), r.inputWidth);
        add("input height" + at, U16(e, 11), r.inputHeight);
        add("input word 3" + at, U16(e, 13), r.inputWord3);
        add("input rate" + at, F32(e, 15), r.frameRate);
        add("input scan" + at, uint8_t(e[19]), r.inputScanFlags);
        add("input DP" + at, (flags >> 1) & 1, r.dpFlag);
        add("input DP EDID" + at, ((flags >> 4) & 3) == 1, r.dpEdidExpand);
        add("input HDMI EDID" + at, ((flags >> 6) & 3) == 1, r.hdmiEdidExpand);
    }
    const std::string cut = m_sim->ZGeneral(9), edid = m_sim->ZGeneral(11),
                      bal = m_sim->ZGeneral(41);
    for (unsigned k = 0; k < 32; ++k) {
        const std::string at = " " + std::to_string(k);
        const std::string c = cut.substr(16 * k, 16), e = edid.substr(8 * k, 8);
        const SZInputCut& rc = z->inputCuts[k];
        add("cut input" + at, uint8_t(c[0]), rc.cutBoard);
        add("cut on" + at, c[1] & 1, rc.cutEnabled);
        add("cut flag" + at, c[1] & 2, rc.cutFlag2);
        add("cut x" + at, U16(c, 2), rc.cutX);
        add("cut y" + at, U16(c, 4), rc.cutY);
        add("cut width" + at, U16(c, 6), rc.cutWidth);
        add("cut height" + at, U16(c, 8), rc.cutHeight);
        const SZEdidEntry& re = z->inputEdids[k];
        add("EDID input" + at, uint8_t(e[0]), re.edidIndex);
        add("EDID kind" + at, uint8_t(e[1]), re.edidKind);
        add("EDID width" + at, U16(e, 2), re.edidWidth);
        add("EDID height" + at, U16(e, 4), re.edidHeight);
        add("EDID rate" + at, uint8_t(e[6]), re.edidRate);
        add("EDID mode" + at, e[7] & 7, re.edidMode);
        add("EDID custom" + at, (e[7] >> 3) & 1, re.edidCustom);
        add("EDID flag" + at, e[7] & 0x10, re.edidFlag);
        for (int b = 0; b < 4; ++b)
            add("balance" + at + "." + std::to_string(b), uint8_t(bal[6 * k + b]),
                z->inputBalance[k][b]);
    }
    const std::string joint = m_sim->ZGeneral(12);
    for (unsigned g = 0; g < 4; ++g) {
        const std::string j = joint.substr(73 * g, 73);
        const SZJointGroup& r = z->jointGroups[g];
        const std::string at = " " + std::to_string(g);
        add("joint input" + at, uint8_t(j[0]), r.jointIndex);
        add("joint x" + at, U16(j, 4), r.jointX);
        add("joint y" + at, U16(j, 6), r.jointY);
        add("joint parts" + at, uint8_t(j[8]), r.itemCount);
        for (unsigned i = 0; i < uint8_t(j[8]); ++i) {
            const std::string item = j.substr(9 + 16 * i, 16);
            add("joint part" + at + "." + std::to_string(i), uint8_t(item[0]), r.items[i].item0);
            add("joint part on" + at + "." + std::to_string(i), uint8_t(item[1]), r.items[i].item1);
            for (unsigned w = 0; w < 6; ++w)
                add("joint part word" + at + "." + std::to_string(i) + "." + std::to_string(w),
                    U16(item, 4 + 2 * w), r.items[i].words[w]);
        }
    }
    for (unsigned k = 0; k < fenxtest::CSimZState::kPresets; ++k) {
        const std::string p = m_sim->Preset(k);
        const std::string at = " " + std::to_string(k);
        EXPECT_EQ(std::string(z->presets[k].presetName, strnlen(z->presets[k].presetName, 47)),
                  p.substr(0, std::min<size_t>(p.find('\0'), 47)))
            << k;
        add("preset colour" + at, p[47] & 1, z->presets[k].presetIsColor);
    }
    add("presets saved", m_sim->PresetsSaved(), z->presetValidMask);
    // The larger models' blocks, by their answers' layouts (offsets count
    // from the block's data, its byte less 8).
    const std::string split = Specific(35);
    add("split lines", split[0] & 1, z->splitLineEnabled);
    add("split lines, first count", uint8_t(split[1]), z->splitLineWord0);
    add("split lines, second count", uint8_t(split[2]), z->splitLineWord1);
    EXPECT_EQ(fenxtest::ToHex(std::string(reinterpret_cast<const char*>(z->splitLineData0), 64) +
                              std::string(reinterpret_cast<const char*>(z->splitLineData1), 64)),
              fenxtest::ToHex(split.substr(7, 128)));
    const std::string patterns = Specific(37);
    for (unsigned k = 0; k < 32; ++k)
        for (unsigned w = 0; w < 4; ++w)
            add("test pattern " + std::to_string(k) + "." + std::to_string(w),
                U16(patterns, 4 + 10 * k + 2 * w), z->testPatterns[k][w]);
    const std::string cube = Specific(39);
    const SSender14WayColorInfo& rc = z->colorCubeInfo;
    add("cube head 0", uint8_t(cube[0]), rc.cubeHead0);
    add("cube head 1", uint8_t(cube[1]), rc.cubeHead1);
    for (unsigned k = 0; k < 4; ++k) {
        const std::string g = cube.substr(8 + 92 * k, 92);
        const auto& ch = rc.channels[k];
        const std::string at = " " + std::to_string(k);
        add("cube channel" + at, uint8_t(g[0]), ch.channelIndex);
        add("cube channel flag" + at, uint8_t(g[4]), ch.channelFlag);
        add("cube channel word" + at, U16(g, 5), ch.channelWord);
        for (unsigned i = 0; i < 6; ++i)
            add("cube head value" + at + "." + std::to_string(i), U16(g, 8 + 2 * i),
                ch.channelHead[i]);
        for (unsigned i = 0; i < 36; ++i)
            add("cube point" + at + "." + std::to_string(i), U16(g, 20 + 2 * i),
                ch.channelPoints[i / 3][i % 3]);
    }
    add("signal backup", uint8_t(Specific(43)[0]), z->signalBackupMode);
    add("signal backup length", 0, z->signalBackupLength);
    // What the tool bar's signal-failure menu ticks.
    ASSERT_NE(g_pSenderLogic, nullptr);
    add("signal-failure mode", uint8_t(Specific(43)[0]), g_pSenderLogic->GetSignalBackup(0));
    const std::string curves = Specific(46);
    const SZColorCurveInfo& rv = z->colorCurveInfo;
    add("curve head 0", uint8_t(curves[0]), rv.curveHead0);
    add("curve head 1", uint8_t(curves[1]), rv.curveHead1);
    add("curve head 2", uint8_t(curves[2]), rv.curveHead2);
    for (unsigned k = 0; k < 16; ++k) {
        const std::string g = curves.substr(8 + 96 * k, 96);
        const auto& grp = rv.groups[k];
        const std::string at = " " + std::to_string(k);
        add("curve" + at, uint8_t(g[0]), grp.pointIndex);
        add("curve flag 0" + at, uint8_t(g[4]), grp.pointFlag0);
        add("curve flag 1" + at, uint8_t(g[5]), grp.pointFlag1);
        for (unsigned i = 0; i < 44; ++i)
            add("curve point" + at + "." + std::to_string(i), U16(g, 8 + 2 * i),
                grp.pointValues[i]);
    }
    const std::string lut = Specific(47);
    add("LUT head 0", U32(lut, 0), z->lut3DInfo.lutHead0);
    add("LUT head 1", U16(lut, 4), z->lut3DInfo.lutHead1);
    for (unsigned k = 0; k < 4; ++k) {
        const std::string h = lut.substr(24 + 263 * k, 263);
        const auto& t = z->lut3DInfo.tables[k];
        const std::string at = " " + std::to_string(k);
        add("LUT table" + at, uint8_t(h[0]), t.tableHead);
        add("LUT table on" + at, h[1] != 0, t.tableFlag);
        add("LUT table word" + at, U16(h, 2), t.tableWord);
        EXPECT_EQ(fenxtest::ToHex(std::string(reinterpret_cast<const char*>(t.tableData), 256)),
                  fenxtest::ToHex(h.substr(7, 256)))
            << k;
    }
    const std::string frames = Specific(48);
    add("frequency flag", uint8_t(frames[5]), z->frequencyFlag);
    add("frequency setting", uint8_t(frames[6]), z->frequencySetting);
    add("frequency count", uint8_t(frames[7]), z->frequencyCount);
    add("frame flag", uint8_t(frames[8]), z->frameFlag);
    add("frame count", uint8_t(frames[9]), z->frameCount);
    add("fixed frame", U32(frames, 10),
        U32(std::string(reinterpret_cast<const char*>(z->fixFrame), 4), 0));
    for (unsigned k = 0; k < 10; ++k) {
        const std::string e = frames.substr(24 + 20 * k, 20);
        const SZFrameSetting& f = z->frameSettings[k];
        const std::string at = " " + std::to_string(k);
        add("frame source" + at, uint8_t(e[0]), f.frameSource);
        add("frame mode" + at, uint8_t(e[1]), f.frameMode);
        add("frame word 0" + at, U16(e, 4), f.frameWord0);
        add("frame word 1" + at, U16(e, 6), f.frameWord1);
        add("frame word 2" + at, U16(e, 8), f.frameWord2);
        add("frame colour" + at, U32(e, 12),
            U32(std::string(reinterpret_cast<const char*>(f.frameColor), 4), 0));
        add("frame value" + at, U32(e, 16), f.frameValue);
    }
    const std::string peak = Specific(57);
    add("peak brightness", peak[0] & 1, z->peakBrightnessEnabled);
    add("dynamic brightness", (peak[0] >> 1) & 1, z->dynamicBrightnessEnabled);
    add("peak coefficient", uint8_t(peak[4]), z->peakBrightnessCoef);
    const std::string groups = m_sim->PortGroups();
    add("port groups", uint8_t(groups[0]), z->portGroupCount);
    for (unsigned g = 0; g < uint8_t(groups[0]); ++g) {
        const std::string e = groups.substr(1 + 40 * g, 40);
        EXPECT_EQ(fenxtest::ToHex(
                      std::string(reinterpret_cast<const char*>(z->portGroups[g].groupData), 32)),
                  fenxtest::ToHex(e.substr(0, 32)))
            << g;
        EXPECT_EQ(fenxtest::ToHex(std::string(
                      reinterpret_cast<const char*>(z->portGroups[g].groupPortMask), 8)),
                  fenxtest::ToHex(e.substr(32, 8)))
            << g;
    }
    Walk(fields);
}

// The Z family's state saved in the project and sent back: the project
// file (python3's zipfile and XML reader) names the sender's model, ports and
// address, opened again it is sent back with the parameter file's import
// (the road a user takes to write a project to a sender), and the sender then
// keeps what it kept before: brightness, colour temperature, black screen and
// freeze, the inputs' cuts, EDID (its frame rate and colour flags went back
// swapped) and balance, the presets and port groups as they were.
TEST_P(SeededZSenderProgram, ProjectSavedOpenedAndSentBackLeavesTheSenderAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Detect());
    const std::string status = m_sim->ZGeneral(3), colour = m_sim->ZGeneral(5),
                      network = m_sim->ZGeneral(14);
    std::map<uint8_t, std::string> inputs;
    for (uint8_t type : {8, 9, 11, 12, 41}) inputs[type] = m_sim->ZGeneral(type);
    std::map<uint8_t, std::string> specific;
    for (uint8_t type : fenxtest::CSimZState::kSpecificTypes)
        specific[type] = m_sim->ZGeneral(type);
    std::vector<std::string> presets;
    for (unsigned k = 0; k < fenxtest::CSimZState::kPresets; ++k)
        presets.push_back(m_sim->Preset(k));
    const uint32_t saved = m_sim->PresetsSaved();
    const std::string groups = m_sim->PortGroups();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString answer;
    CManagerLedSetting::SetFileDialogRunner(
        [&](QWidget*, bool, const QString&, const QString&, const QString&) { return answer; });
    SMessages messages;
    auto run = [&](QAction* action, const QString& file) {
        ASSERT_NE(action, nullptr);
        answer = file;
        action->trigger();
        Settle();
    };
    const QString project = dir.filePath("seeded.prj");
    run(MenuBarEntry(m_host, Tr("QMenuArea", "工程另存为...")), project);
    EXPECT_TRUE(messages.Take().isEmpty());
    const QString read = Python(
        "import sys,zipfile,xml.etree.ElementTree as E\n"
        "z=zipfile.ZipFile(sys.argv[1])\n"
        "n=[n for n in z.namelist() if n.endswith('.prj')][0]\n"
        "r=E.fromstring(z.read(n).replace(b'\\x00', b'').replace(b'\\x01', b''))\n"
        "s=[e for e in r.iter() if e.tag.startswith('Sender_')][0]\n"
        "a=int(s.get('IPAddr')) & 0xFFFFFFFF\n"
        "print(s.get('SenderType'), s.get('PortCount'), "
        "'.'.join(str((a >> (8 * k)) & 255) for k in range(4)))\n",
        {project});
    const QString address = QString("%1.%2.%3.%4")
                                .arg(uint8_t(network[1]))
                                .arg(uint8_t(network[2]))
                                .arg(uint8_t(network[3]))
                                .arg(uint8_t(network[4]));
    // Type 68 keeps 20 ports a side in the project, whatever the sender
    // reports.
    EXPECT_EQ(read.trimmed(),
              QString("%1 %2 %3").arg(ZType()).arg(ZType() == 68 ? 20 : kPorts).arg(address));

    messages.answer = CMB_No;
    run(MenuBarEntry(m_host, Tr("QMenuArea", "打开工程...")), project);
    messages.answer = CMB_Ok;
    messages.Take();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    Settle();
    auto* view = m_window->findChild<CControlTreeView*>();
    ASSERT_NE(view, nullptr);
    constexpr int kImportOne = 9, kExportOne = 10;
    const QString params = dir.filePath("seeded.scp");
    run(view->GetAction(kExportOne), params);
    EXPECT_EQ(messages.Take(), QStringList{Tr("CControlTreeView", "导出成功。")});
    const size_t before = m_sim->Requests();
    run(view->GetAction(kImportOne), params);
    EXPECT_EQ(messages.Take(), QStringList{Tr("CManagerLedSetting", "导入成功。")});
    CManagerLedSetting::SetFileDialogRunner(nullptr);
    // It was sent (the brightness among it), and changed nothing kept.
    EXPECT_GT(m_sim->Requests(), before);
    EXPECT_EQ(fenxtest::ToHex(m_sim->SenderCommand(0x21)), fenxtest::ToHex(colour.substr(0, 4)));
    EXPECT_EQ(fenxtest::ToHex(m_sim->ZGeneral(3)), fenxtest::ToHex(status));
    EXPECT_EQ(fenxtest::ToHex(m_sim->ZGeneral(5)), fenxtest::ToHex(colour));
    // The inputs, cuts, EDID summaries, joint groups and balance, the
    // presets and port groups: the commands that set them were sent (cut,
    // EDID, balance, port groups) and left them as they were.
    // (Type 68 lists the inputs of its boards, none here: no input setting
    // goes.)
    for (uint8_t command : {0x38, 0x2C, 0x3D, 0x76})
        EXPECT_EQ(m_sim->SenderCommand(command).empty(), ZType() == 68 && command != 0x76)
            << int(command);
    for (const auto& [type, kept] : inputs)
        EXPECT_EQ(fenxtest::ToHex(m_sim->ZGeneral(type)), fenxtest::ToHex(kept)) << int(type);
    // The larger models' blocks: split lines, colour cube and curves, frame
    // rate and remapping, dynamic brightness were sent (to a model that
    // has them) and left as they were; the rest was not sent and stayed.
    for (const auto& [type, kept] : specific)
        EXPECT_EQ(fenxtest::ToHex(m_sim->ZGeneral(type)), fenxtest::ToHex(kept)) << int(type);
    const std::map<uint8_t, uint8_t> sentFor{
        {35, 0x92}, {39, 0x97}, {46, 0x98}, {48, 0x9B}, {57, 0xE3}};
    for (const auto& [type, command] : sentFor)
        if (Asked(type)) {
            EXPECT_FALSE(m_sim->SenderCommand(command).empty()) << int(command);
        }
    for (unsigned k = 0; k < fenxtest::CSimZState::kPresets; ++k)
        EXPECT_EQ(fenxtest::ToHex(m_sim->Preset(k)), fenxtest::ToHex(presets[k])) << k;
    EXPECT_EQ(m_sim->PresetsSaved(), saved);
    // The port-group setting always names eight groups: the count byte
    // comes back 8, the groups themselves as they were.
    std::string eight = groups;
    eight[0] = 8;
    EXPECT_EQ(fenxtest::ToHex(m_sim->PortGroups()), fenxtest::ToHex(eight));
    for (const std::string& n : m_sim->NotUnderstood()) ADD_FAILURE() << n;
}

// An S sender reports its picture adjustment in its detect reply: after a
// detection the project and the control page's panel hold the sender's own
// (they held the project's, the values of a new project), and what the
// panel sets is what the next detection reads.
class SeededSSenderProgram : public SeededSenderProgram {
protected:
    // An S model whose control page has the picture adjustment (Cadderly,
    // four ports); the six-port one has none.
    void Adjust(fenxtest::CSimulatedSender::SOptions& o) const override {
        o.senderType = 11;
        o.ports = 4;
    }
    struct SPicture {
        int mode, hue, saturation, comp, contrast;  // as the panel shows them, hue x 4
    };
    SPicture Device() const {
        const std::string a = m_sim->SDetectBlock();
        return {uint8_t(a[0x171]), RoundHalfAway(F32(a, 0x172) * 4.0),
                RoundHalfAway(F32(a, 0x176) * 100.0), int32_t(U32(a, 0x17A)),
                RoundHalfAway(F32(a, 0x17E) * 100.0)};
    }
    void ExpectShown(const SPicture& d) {
        const CSender* s = GetProjectData()->GetSender(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IsPicAdjEnable(), d.mode == 1);
        EXPECT_EQ(s->GetHueValue(), d.hue * 25 + 3000);
        EXPECT_EQ(s->GetSatuValue(), d.saturation);
        EXPECT_EQ(s->GetBrightCompValue(), d.comp + 30);
        EXPECT_EQ(s->GetContrastValue(), d.contrast);
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
        auto* panel = m_window->findChild<CPicAdjustWidget*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetEnableCheck()->isChecked(), d.mode == 1);
        EXPECT_EQ(panel->GetSpin(0)->value(), d.hue / 4.0);
        EXPECT_EQ(panel->GetSpin(1)->value(), d.saturation);
        EXPECT_EQ(panel->GetSpin(2)->value(), d.comp);
        EXPECT_EQ(panel->GetSpin(3)->value(), d.contrast);
        EXPECT_EQ(panel->GetSlider(0)->value(), d.hue);
    }
};

TEST_P(SeededSSenderProgram, PictureAdjustmentAfterADetectionIsTheSenders) {
    ASSERT_NO_FATAL_FAILURE(Detect());
    const SPicture d = Device();
    // Seeded away from a device's own (off, 0, 100 %, 0, 100 %).
    EXPECT_EQ(d.mode, 1);
    EXPECT_NE(d.hue, 0);
    EXPECT_NE(d.saturation, 100);
    EXPECT_NE(d.comp, 0);
    EXPECT_NE(d.contrast, 100);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(d));

    auto* panel = m_window->findChild<CPicAdjustWidget*>();
    const int saturation = d.saturation == 150 ? 75 : 150;
    panel->GetSpin(1)->setValue(saturation);
    Settle();
    EXPECT_EQ(Device().saturation, saturation) << "the sender keeps what the panel sent";
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    Page()->DetectButton()->click();
    Settle();
    CCustomMessageBox::SetShowHook(nullptr);
    SPicture after = d;
    after.saturation = saturation;
    ASSERT_NO_FATAL_FAILURE(ExpectShown(after));
    for (const std::string& n : m_sim->NotUnderstood()) ADD_FAILURE() << n;
}

INSTANTIATE_TEST_SUITE_P(Family, SeededSSenderProgram, ::testing::Values(SSeededModel{'S', 0}),
                         SeededName);

INSTANTIATE_TEST_SUITE_P(Family, SeededZSenderProgram,
                         ::testing::Values(SSeededModel{'Z', 53}, SSeededModel{'Z', 68},
                                           SSeededModel{'Z', 66}),
                         SeededName);

INSTANTIATE_TEST_SUITE_P(Families, SeededSenderProgram,
                         ::testing::Values(SSeededModel{'Z', 53}, SSeededModel{'S', 0},
                                           SSeededModel{'Z', 68}, SSeededModel{'Z', 66}),
                         SeededName);

}  // namespace
