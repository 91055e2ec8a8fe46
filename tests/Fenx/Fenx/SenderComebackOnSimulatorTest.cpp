// A project on one of two simulated senders, A with a wall on two ports and
// B beside it (two device sets, one sender each, found by their addresses).
// A stops answering and answers again: the engine gives it a new set. The
// project's sender is A again whichever road detects it, B's cards stay as
// they were through the next connection save, and B takes A's wall only
// when the user picks it and says yes.
#include "TwoDevicesJob.h"

#include <QGraphicsView>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <atomic>
#include <memory>

#include "CalibrationSiderPanelDlg.h"
#include "ConnectionSidePanelDlg.h"
#include "DeviceSimulator.h"
#include "CustomComboBox.h"
#include "CustomProgressbar.h"
#include "ControlToolBar.h"
#include "ControlTreeView.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "LightAdjWidget.h"
#include "ModuleDataCalibration.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ISenderLogic.h"
#include "Devlogic.h"
#include "MonitorLogic.h"
#include "MonitorMainLogic.h"
#include "MonitorToolBarDlg.h"
#include "Monitoring.h"
#include "QStatusArea.h"
#include "SenderData.h"

namespace {

using namespace wholeprogram;

constexpr unsigned kPorts = 2;
constexpr unsigned kCards = 3;
const char* const kOwnName = "Project's sender";
const char* const kOtherName = "Other wall's sender";

enum class ERoad { kDevicePage, kStartPage, kRounds };

// The name of the project's first sender, empty where a detection left the
// project without one: a failing case says so instead of crashing.
QString FirstSenderName() {
    const CSender* s = GetProjectData() ? GetProjectData()->GetSender(0) : nullptr;
    return s ? s->GetSenderName() : QString();
}

struct SRoadCase {
    const char* name;
    ERoad road;
};

const SRoadCase kRoads[] = {
    {"DevicePageDetection", ERoad::kDevicePage},
    {"StartPageDetection", ERoad::kStartPage},
    {"AutomaticRounds", ERoad::kRounds},
};

void PrintTo(const SRoadCase& c, std::ostream* os) {
    *os << c.name;
}

// The address as the simulator was given it; the set records keep the
// first number in the lowest byte.
QString Dotted(uint32_t ip) {
    return QString("%1.%2.%3.%4")
        .arg(ip & 0xFF)
        .arg((ip >> 8) & 0xFF)
        .arg((ip >> 16) & 0xFF)
        .arg(ip >> 24);
}

class SenderComeback : public TwoDevicesJob {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions own;
        own.model = 'Z';
        own.ports = kPorts;
        own.cardsPerPort = kCards;
        own.cardWidth = unsigned(kCabinetSize.width());
        own.cardHeight = unsigned(kCabinetSize.height());
        own.senderName = kOwnName;
        // Cards that take the colour page's gamut adjustment.
        own.card.features = 0x20;
        fenxtest::CSimulatedSender::SOptions other = own;
        other.senderName = kOtherName;
        StartBoth(own, other);
    }
    // What a sender's cards keep of a connection: the area each reports, its
    // EEPROM from address 0 and its flash sector 29.
    static std::string Cards(const fenxtest::CSimulatedSender& sim) {
        std::string out;
        for (unsigned p = 0; p < kPorts; ++p)
            for (unsigned c = 0; c < kCards; ++c)
                out += sim.CardInfo(p, c, 0, 64) + sim.CardEeprom(p, c, 0, 64) +
                       sim.CardFlash(p, c, 29 << 8, 512);
        return out;
    }
    // The device set answering at the simulator's address.
    bool SetOf(const fenxtest::CSimulatedSender& sim, SHwDeviceSetInfo& out) const {
        for (const SHwDeviceSetInfo& info : GetHwSenderLogic()->GetDeviceSetList())
            if (Dotted(info.ipAddr).toStdString() == sim.Options().ip) {
                out = info;
                return true;
            }
        return false;
    }
    // Both senders found, a wall of two ports drawn and saved on A; A's
    // cards with it and B's as they were.
    void WallSavedOnA(SMessages& messages) {
        m_host->OpenStartProject();
        ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        GetConfigData()->AddSpecifiedIP(QString::fromStdString(m_other->Options().ip), "Other");
        GetConfigData()->SpecifiedIPsSave();
        unsigned ips[256] = {};
        const int count = GetConfigData()->GetSpecifiedIPDWORD(ips);
        ASSERT_EQ(count, 2);
        GetHwSenderLogic()->SetSpecifyIPtoDetect(ips, count);
        ASSERT_TRUE(RoundsUntil(2)) << "the second device set was not found";
        ASSERT_EQ(FirstSenderName(), kOwnName);
        QList<QRect> first, second;
        ASSERT_NO_FATAL_FAILURE(DrawWall(QPointF(100, 400), first, second));
        messages.Take();
        ASSERT_EQ(PressOnSidePanel(messages, true),
                  QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
        m_projectWall = Cards(*m_project);
        m_otherBefore = Cards(*m_other);
        ASSERT_NE(m_projectWall, m_otherBefore) << "the save wrote nothing to A's cards";
        // A never went away: neither the detections nor the save say it is back.
        m_host->GetStatusArea()->RefreshWindow();
        EXPECT_FALSE(m_host->GetStatusArea()->GetText().contains(
            Tr("QStatusArea", "设备：%1（主控已重新连接）").section("%1", 1)))
            << m_host->GetStatusArea()->GetText().toStdString();
    }
    // A stopped until its device set is gone, then started again until it
    // is found and its sender online; what was said meanwhile is dropped.
    void AStoppedAndStartedAgain(SMessages& messages) {
        m_project->Stop();
        ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's device set stayed";
        std::string why;
        ASSERT_TRUE(m_project->Start(&why)) << why;
        ASSERT_TRUE(RoundsUntil(2)) << "the sender answering again was not found";
        ASSERT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
        messages.Take();
    }
    CStatusboard* DevicePage() {
        if (!m_host->SwitchInterfaceType(enDeviceInfoDlg)) return nullptr;
        Settle();
        return dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    }
    // The set box and the status bar name the device of `set`.
    void BoxAndStatusName(const SHwDeviceSetInfo& set) {
        CStatusboard* page = DevicePage();
        ASSERT_NE(page, nullptr);
        SHwDeviceSetInfo copy = set;
        EXPECT_EQ(page->DeviceSetBox()->text(),
                  GetHwSenderLogic()->GetDeviceSetString(&copy, false));
        m_host->GetStatusArea()->RefreshWindow();
        EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(
            GetHwSenderLogic()->GetDeviceSetString(&copy, true)))
            << m_host->GetStatusArea()->GetText().toStdString();
    }

    std::string m_projectWall;
    std::string m_otherBefore;
};

class SenderComesBack : public SenderComeback, public ::testing::WithParamInterface<SRoadCase> {};

TEST_P(SenderComesBack, IsTheProjectsSenderAgainAndTheOtherDevicesCardsStay) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    const QUuid before = GetProjectData()->GetID();

    m_project->Stop();
    ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's device set stayed";
    ASSERT_FALSE(GetHwSenderLogic()->IsSenderOnline(0));
    std::string why;
    ASSERT_TRUE(m_project->Start(&why)) << why;

    switch (GetParam().road) {
        case ERoad::kDevicePage:
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            break;
        case ERoad::kStartPage:
            m_host->DetectDevices(m_window.get());
            Settle();
            break;
        case ERoad::kRounds:
            ASSERT_TRUE(RoundsUntil(2)) << "the sender answering again was not found";
            break;
    }
    EXPECT_EQ(messages.Take(), QStringList()) << "no question, no failure";
    SHwDeviceSetInfo back;
    ASSERT_TRUE(SetOf(*m_project, back)) << "A answers again";
    EXPECT_NE(back.id, before) << "the engine gave A a new set";
    EXPECT_EQ(GetProjectData()->GetID(), back.id) << "the project's set follows A's new one";
    EXPECT_EQ(FirstSenderName(), kOwnName);
    EXPECT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
    ASSERT_NO_FATAL_FAILURE(BoxAndStatusName(back));
    SHwDeviceSetInfo copy = back;
    EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(
        Tr("QStatusArea", "设备：%1（主控已重新连接）")
            .arg(GetHwSenderLogic()->GetDeviceSetString(&copy, true))))
        << m_host->GetStatusArea()->GetText().toStdString();

    EXPECT_EQ(PressOnSidePanel(messages, true),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_TRUE(Cards(*m_project) == m_projectWall) << "A's cards lost the wall";
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";
    for (const std::string& s : m_other->NotUnderstood()) ADD_FAILURE() << s;
}

const auto kRoadName = [](const ::testing::TestParamInfo<SRoadCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Roads, SenderComesBack, ::testing::ValuesIn(kRoads), kRoadName);

// A detection the user asks for while the sender is away reads B and keeps
// the project's sender: offline, named by the box and the status bar, and
// the next save refused without a byte of B's cards changed.
class SenderAway : public SenderComeback, public ::testing::WithParamInterface<SRoadCase> {};

TEST_P(SenderAway, DetectionLeavesTheWallWithTheAbsentSender) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    SHwDeviceSetInfo a;
    ASSERT_TRUE(SetOf(*m_project, a));
    m_project->Stop();
    ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's device set stayed";
    if (GetParam().road == ERoad::kDevicePage) {
        ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    } else {
        m_host->DetectDevices(m_window.get());
        Settle();
    }
    // Both roads say it, with what can be done where no set box shows.
    SHwDeviceSetInfo own = a;
    EXPECT_EQ(messages.Take(),
              QStringList{Tr("CPageDetect",
                             "工程的主控（%1）不在线，工程没有换到其他设备上。要改用在线的设备，"
                             "请新建工程；要找回工程的主控，请在“IP列表管理...”中核对它的地址，"
                             "或等待它重新连接。")
                              .arg(GetHwSenderLogic()->GetDeviceSetString(&own, false))});
    EXPECT_EQ(GetProjectData()->GetID(), a.id);
    EXPECT_EQ(FirstSenderName(), kOwnName);
    EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0));
    ASSERT_NO_FATAL_FAILURE(BoxAndStatusName(a));
    EXPECT_EQ(
        PressOnSidePanel(messages, true),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";
}

INSTANTIATE_TEST_SUITE_P(Roads, SenderAway, ::testing::ValuesIn(kRoads, kRoads + 2), kRoadName);

// On the layout page the automatic rounds bring the connection panel up to
// date with the tree and the status bar: the port-load button goes with A
// and comes back with it, no page switch between.
TEST_F(SenderComeback, TheRoundsRefreshTheConnectionPanel) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    const auto shown = [this] {
        return LayoutPage()->GetConnectionSidePanelDlg()->PortLoadButton()->isVisible();
    };
    ASSERT_TRUE(shown());
    m_project->Stop();
    ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's set stayed";
    EXPECT_FALSE(shown()) << "offered for a sender gone";
    std::string why;
    ASSERT_TRUE(m_project->Start(&why)) << why;
    ASSERT_TRUE(RoundsUntil(2)) << "the sender answering again was not found";
    EXPECT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
    EXPECT_TRUE(shown()) << "not offered for the sender back";
    EXPECT_EQ(m_host->GetCurrentPage(), enLayoutDesignDlg);
}

// A round that found no device while the save kept A busy reports it in the
// middle of the save: the report waits for the save (no detection runs
// beside it) and is judged on the devices as they are then. Every status
// text shown meanwhile and after counts A online, and the save succeeds.
// Before, the report took A's records at once and the bar said "Online
// senders: 0" until a round found A again.
TEST_F(SenderComeback, ARoundsReportDuringASaveLeavesTheSenderOnline) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    QStringList shown;
    QPointer<CCustomProgressbar> saveBar;
    bool reported = false;
    int barsBesideTheSave = 0;
    const auto record = [&] {
        const QString text = m_host->GetStatusArea()->GetText();
        if (shown.isEmpty() || shown.last() != text) shown << text;
    };
    // The save's bar, the first one: 30 % and more is the save itself, the
    // cards detected.
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* bar) {
        if (saveBar) {
            ++barsBesideTheSave;
            return;
        }
        if (reported) return;
        saveBar = bar;
        auto* inner = bar->findChild<QProgressBar*>();
        if (!inner) return;
        QObject::connect(inner, &QProgressBar::valueChanged, [&](int value) {
            record();
            if (reported || value <= 30) return;
            reported = true;
            emit m_host->GetAutoDetect()->DevicesChanged(0);
            Settle();
            record();
        });
    });
    const QStringList said = PressOnSidePanel(messages, true);
    CCustomProgressbar::SetCreateHook(nullptr);
    Settle();
    record();
    ASSERT_TRUE(reported) << "the save's bar never passed 30 %";
    EXPECT_EQ(said, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_EQ(barsBesideTheSave, 0) << "a detection ran beside the save";
    EXPECT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
    const QString none = Tr("QStatusArea", "在线主控：%1").arg(0);
    for (const QString& text : shown) EXPECT_FALSE(text.contains(none)) << text.toStdString();
    EXPECT_TRUE(shown.last().contains(Tr("QStatusArea", "在线主控：%1").arg(1)))
        << shown.last().toStdString();
    EXPECT_TRUE(Cards(*m_project) == m_projectWall) << "A's cards lost the wall";
}

// Another sender given A's address while A is away is not A: its name is
// not the project's sender's. It is not taken without a question and its
// cards keep what they had.
TEST_F(SenderComeback, AnotherSenderAtTheAddressIsNotTakenBack) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    const QUuid before = GetProjectData()->GetID();
    m_project->Stop();
    ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's device set stayed";
    fenxtest::CSimulatedSender::SOptions o = m_project->Options();
    o.senderName = "Stranger";
    fenxtest::CSimulatedSender stranger(o);
    std::string why;
    ASSERT_TRUE(stranger.Start(&why)) << why;
    const std::string strangerBefore = Cards(stranger);

    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    // Two sets answer: the set box shows, and the refusal points to it.
    SHwDeviceSetInfo own;
    ASSERT_TRUE(GetHwSenderLogic()->GetProjectSetInfo(own));
    EXPECT_EQ(messages.Take(),
              QStringList{Tr("CPageDetect",
                             "工程的主控（%1）不在线，工程没有换到其他设备上；要换设备，"
                             "请在设备集中选择。")
                              .arg(GetHwSenderLogic()->GetDeviceSetString(&own, false))});
    EXPECT_EQ(GetProjectData()->GetID(), before);
    EXPECT_EQ(FirstSenderName(), kOwnName);
    EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0));
    m_host->GetStatusArea()->RefreshWindow();
    EXPECT_FALSE(m_host->GetStatusArea()->GetText().contains(
        Tr("QStatusArea", "设备：%1（主控已重新连接）").arg(GetProjectData()->GetDeviceSetName())));
    EXPECT_EQ(
        PressOnSidePanel(messages, true),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(Cards(stranger) == strangerBefore) << "the stranger's cards were written";
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";
    stranger.Stop();
}

// Only the user's pick in the set box moves the wall to B, and the program
// first says which sender takes which cabinets: No leaves the project on A
// and a save writes nothing to B; yes moves it.
TEST_F(SenderComeback, PickingAnotherDeviceAsksFirst) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    SHwDeviceSetInfo a, b;
    ASSERT_TRUE(SetOf(*m_project, a));
    ASSERT_TRUE(SetOf(*m_other, b));
    CStatusboard* page = DevicePage();
    ASSERT_NE(page, nullptr);
    const QString bText = GetHwSenderLogic()->GetDeviceSetString(&b, false);
    QAction* pickB = nullptr;
    for (QAction* action : page->DeviceSetMenu()->actions())
        if (action->text() == bText) pickB = action;
    ASSERT_NE(pickB, nullptr) << "B is not offered";
    const QStringList asked{
        Tr("CStatusboard", "%1的主控将接管%2的箱体，是否继续？").arg(bText, kOwnName)};

    messages.answer = CMB_No;
    pickB->trigger();
    Settle();
    EXPECT_EQ(messages.Take(), asked);
    messages.answer = CMB_Ok;
    EXPECT_EQ(GetProjectData()->GetID(), a.id);
    EXPECT_EQ(GetHwSenderLogic()->GetCurDeviceSetID(), a.id);
    EXPECT_EQ(FirstSenderName(), kOwnName);
    ASSERT_NO_FATAL_FAILURE(BoxAndStatusName(a));
    EXPECT_EQ(PressOnSidePanel(messages, true),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_TRUE(Cards(*m_project) == m_projectWall) << "A's cards lost the wall";
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";

    page = DevicePage();
    ASSERT_NE(page, nullptr);
    pickB = nullptr;
    for (QAction* action : page->DeviceSetMenu()->actions())
        if (action->text() == bText) pickB = action;
    ASSERT_NE(pickB, nullptr);
    messages.answer = CMB_Yes;
    pickB->trigger();
    Settle();
    messages.answer = CMB_Ok;
    EXPECT_EQ(messages.Take(), asked);
    EXPECT_EQ(GetProjectData()->GetID(), b.id) << "the user's pick moves the project";
    EXPECT_EQ(FirstSenderName(), kOtherName);
    ASSERT_NO_FATAL_FAILURE(BoxAndStatusName(b));
    for (const std::string& s : m_other->NotUnderstood()) ADD_FAILURE() << s;
}

// A page's unsent coefficient work on A goes to A after it came back: the
// screen read, a change not yet saved, A stopped and started again with
// its cards' memory (a new device set at the same address); the page's
// save writes the change to every card of A, nothing to B.
struct SPageCase {
    const char* name;
    EInterfaceDlg page;
    const char* context;
};
const SPageCase kPages[] = {
    // A coefficient typed for the whole screen, by point: 0.5 of the shown
    // colour (red), the others at full gain; the save is "Save".
    {"Calibration", enCalibrationDlg, "CCalibrationSiderPanelDlg"},
    // "Reset to 0.85" on every colour, "Save coefficients > to the cards".
    {"SoftEdge", enBlendlineDlg, "CSidePanelNormalBlendlineDlg"},
};
void PrintTo(const SPageCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsentWorkAfterTheComeback : public SenderComeback,
                                   public ::testing::WithParamInterface<SPageCase> {};

TEST_P(UnsentWorkAfterTheComeback, GoesToTheSenderThatCameBack) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    ASSERT_NO_FATAL_FAILURE(SwitchCalibrationOn());
    const SPageCase& c = GetParam();
    const bool calibration = c.page == enCalibrationDlg;
    ASSERT_EQ(ScreenInformation(messages, c.page, c.context).join(" | ").toStdString(), "");
    ICaliBlendlineLogic* cali = GetHwCaliBlendlineLogic();
    ASSERT_FALSE(cali->GetChroma()) << "the cards hold brightness";
    if (calibration) {
        auto* panel = m_window->findChild<CCalibrationSiderPanelDlg*>();
        ASSERT_NE(panel, nullptr);
        const int editMode = CModuleDataCalibration::m_instance->m_nEditMode;
        CModuleDataCalibration::m_instance->m_nEditMode = 0;
        QRect all(0, 0, cali->GetWidth(), cali->GetHeight());
        cali->SetRectSel(all);
        panel->GetSpin(2)->setValue(0.5);
        Settle();
        CModuleDataCalibration::m_instance->m_nEditMode = editMode;
        ASSERT_TRUE(cali->IsDataModified());
    } else {
        QAction* reset = AnyMenuEntry(Tr(c.context, "重置为0.85"));
        ASSERT_NE(reset, nullptr);
        reset->trigger();
        Settle();
        ASSERT_EQ(messages.Take(), QStringList());
    }

    ASSERT_NO_FATAL_FAILURE(AStoppedAndStartedAgain(messages));

    ASSERT_TRUE(m_host->SwitchInterfaceType(c.page));
    Settle();
    if (calibration) {
        QAbstractButton* save = OnButton(Tr(c.context, "保存"));
        ASSERT_NE(save, nullptr);
        save->click();
    } else {
        QAction* save = AnyMenuEntry(Tr(c.context, "保存校正系数到接收卡"));
        ASSERT_NE(save, nullptr);
        save->trigger();
    }
    Settle();
    EXPECT_EQ(messages.Take().join(" | ").toStdString(), Tr(c.context, "保存成功。").toStdString());
    // Bytes b, g, r and a marker per pixel: 0.5 x 255 = 127.5 kept as 0x7F
    // or 0x80, 0.85 x 255 = 216.75 as 0xD9 (217).
    const auto expected = [&](size_t k, uint8_t b) {
        if (!calibration) return b == 0xD9;
        return k == 2 ? (b == 0x7F || b == 0x80) : b == 0xFF;
    };
    const size_t pixels = size_t(kCabinetSize.width()) * size_t(kCabinetSize.height());
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k) {
            const std::string kept =
                m_project->CardCoefficients(p, k, fenxtest::CSimCard::kBright8, pixels * 4);
            size_t other = kept.size() == pixels * 4 ? 0 : pixels;
            for (size_t i = 0; kept.size() == pixels * 4 && i < pixels; ++i)
                for (size_t b = 0; b < 3; ++b) other += !expected(b, uint8_t(kept[i * 4 + b]));
            EXPECT_EQ(other, 0u) << "port " << p << " card " << k;
        }
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";
    if (calibration) {
        // The read-back reads each card of the sender that came back.
        QAbstractButton* read = OnButton(Tr(c.context, "回读"));
        ASSERT_NE(read, nullptr);
        fenxtest::WhileModal([&] { read->click(); }, [](QWidget*) {});
        Settle();
        EXPECT_EQ(messages.Take().join(" | ").toStdString(),
                  Tr(c.context, "回读成功。").toStdString());
    }
    for (const std::string& s : m_project->NotUnderstood()) ADD_FAILURE() << s;
}

INSTANTIATE_TEST_SUITE_P(Pages, UnsentWorkAfterTheComeback, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<SPageCase>& info) {
                             return std::string(info.param.name);
                         });

// A sender that came back takes the colour page's and the control page's
// settings: the page was used before A went (the screen read, the sender
// picked), A stopped and started again with its cards' memory, and the
// page's next setting reaches A's cards or A, nothing B. The colour page
// sends at once: "Enable adjustment" on every cabinet. A sender killed
// again just before the switch is named by the page, with the code of the
// refusal.
struct SColourCase {
    const char* name;
    bool silent;
};
const SColourCase kColourCases[] = {{"SenderAnswers", false}, {"SenderKilledAgain", true}};
void PrintTo(const SColourCase& c, std::ostream* os) {
    *os << c.name;
}
class ColourSwitchAfterTheComeback : public SenderComeback,
                                     public ::testing::WithParamInterface<SColourCase> {};

TEST_P(ColourSwitchAfterTheComeback, ReachesTheCardsOfTheSenderThatCameBack) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    const char* ctx = "CSidePanelHuecraftDlg";
    ASSERT_EQ(ScreenInformation(messages, enColorBrightDlg, ctx).join(" | ").toStdString(), "");
    // The card's byte of the adjustment switch, EEPROM address 62: erased
    // (0xFF) on the simulated cards, 1 once switched on.
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k)
            ASSERT_NE(fenxtest::ToHex(m_project->CardEeprom(p, k, 62, 1)), "01") << p << "." << k;

    ASSERT_NO_FATAL_FAILURE(AStoppedAndStartedAgain(messages));
    // While A was away its sender was offline, which drops the page's
    // reading of the screen: it is taken again from A that came back.
    ASSERT_EQ(ScreenInformation(messages, enColorBrightDlg, ctx).join(" | ").toStdString(), "");

    ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
    Settle();
    ASSERT_NE(SelectAllOnColourView(m_window.get()), nullptr);
    QWidget* panel = nullptr;
    for (QWidget* w : m_window->findChildren<QWidget*>())
        if (w->inherits(ctx) && w->isVisible()) panel = w;
    ASSERT_NE(panel, nullptr);
    auto* on = panel->findChild<CCustomSwitchButton*>();
    ASSERT_NE(on, nullptr);
    ASSERT_FALSE(on->isOpen());
    // Killed before the switch, no round since: the program still counts
    // it online.
    if (GetParam().silent) m_project->Stop();
    fenxtest::WhileModal(
        [&] {
            QTest::mouseClick(on, Qt::LeftButton, {}, on->rect().center());
            Settle();
        },
        [](QWidget*) {});
    Settle();
    const QStringList said = messages.Take();
    EXPECT_TRUE(Cards(*m_other) == m_otherBefore) << "B's cards were written";
    for (const std::string& s : m_project->NotUnderstood()) ADD_FAILURE() << s;
    if (GetParam().silent) {
        // One message naming the refusing cards of sender 1.
        const QString head = Tr(ctx, "以下接收卡未能切换调整开关：\n%1").arg(QString());
        const QString card = Tr(ctx, "主控%1输出口%2接收卡%3").arg(1);
        ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
        EXPECT_TRUE(said[0].startsWith(head)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(card.left(card.indexOf("%2")))) << said[0].toStdString();
        return;
    }
    EXPECT_EQ(said.join(" | ").toStdString(), "");
    EXPECT_TRUE(on->isOpen());
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k)
            EXPECT_EQ(fenxtest::ToHex(m_project->CardEeprom(p, k, 62, 1)), "01")
                << "port " << p << " card " << k;
}

INSTANTIATE_TEST_SUITE_P(Senders, ColourSwitchAfterTheComeback, ::testing::ValuesIn(kColourCases),
                         [](const ::testing::TestParamInfo<SColourCase>& info) {
                             return std::string(info.param.name);
                         });

// The control page: the brightness typed on its first tab, the sender's
// node picked in its tree.
TEST_F(SenderComeback, ControlPagesBrightnessReachesTheSenderThatCameBack) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    const auto onPage = [&]() -> CLightAdjWidget* {
        if (!m_host->SwitchInterfaceType(enSenderControlDlg)) return nullptr;
        Settle();
        auto* bar = m_window->findChild<CControlToolBar*>();
        if (bar == nullptr) return nullptr;
        bar->GetTabButton(0)->click();
        Settle();
        auto* view = m_window->findChild<CControlTreeView*>();
        if (view == nullptr) return nullptr;
        CProcessorTreeWidget* tree = view->GetTreeWidget();
        ClickFirstSenderNode(tree);
        return m_window->findChild<CLightAdjWidget*>();
    };
    ASSERT_NE(onPage(), nullptr);

    ASSERT_NO_FATAL_FAILURE(AStoppedAndStartedAgain(messages));

    // Setting 0x800A, sender command 0x21: the brightness as a
    // little-endian float, 50 % is 0.5, 0x3F000000.
    const std::string half("\0\0\0\x3f", 4);
    ASSERT_NE(m_project->SenderCommand(0x21), half);
    CLightAdjWidget* light = onPage();
    ASSERT_NE(light, nullptr);
    CCustomSpinBox* box = light->GetValueBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "50");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(messages.Take().join(" | ").toStdString(), "");
    EXPECT_EQ(fenxtest::ToHex(m_project->SenderCommand(0x21)), fenxtest::ToHex(half));
    EXPECT_NE(m_other->SenderCommand(0x21), half) << "B was sent the brightness";
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetBrightness(), 50);
    for (const std::string& s : m_project->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace

namespace {

using namespace wholeprogram;

// What happened while A was away, before B is read on one of the roads.
enum class EHistory {
    kNothingOnePress,
    kNothingPresses,
    kMonitoring,
    kFailedCopy,
    kDemoOnOff,
    kReopened
};

// Record copies the seam fails yet, each with the code of a copy that found
// the device's records unusable.
std::atomic<int> g_copiesToFail{0};
uint32_t FailingCopy() {
    return g_copiesToFail.fetch_sub(1) > 0 ? 0x80000008u : 0u;
}

struct SHistoryCase {
    const char* name;
    EHistory history;
    ERoad road;
};

const SHistoryCase kHistories[] = {
    {"NothingAnsweringOnePressThenDevicePage", EHistory::kNothingOnePress, ERoad::kDevicePage},
    {"NothingAnsweringOnePressThenStartPage", EHistory::kNothingOnePress, ERoad::kStartPage},
    {"NothingAnsweringOnePressThenRounds", EHistory::kNothingOnePress, ERoad::kRounds},
    {"NothingAnsweringPressesThenDevicePage", EHistory::kNothingPresses, ERoad::kDevicePage},
    {"NothingAnsweringPressesThenRounds", EHistory::kNothingPresses, ERoad::kRounds},
    // B comes up while monitoring runs: the rounds find it then, and the
    // roads after the monitoring stopped see no change of the sets.
    {"MonitoringThroughTheOutageThenDevicePage", EHistory::kMonitoring, ERoad::kDevicePage},
    {"MonitoringThroughTheOutageThenStartPage", EHistory::kMonitoring, ERoad::kStartPage},
    {"FailedRecordCopyThenDevicePage", EHistory::kFailedCopy, ERoad::kDevicePage},
    {"FailedRecordCopyThenStartPage", EHistory::kFailedCopy, ERoad::kStartPage},
    {"DemoOnAndOffThenDevicePage", EHistory::kDemoOnOff, ERoad::kDevicePage},
    {"DemoOnAndOffThenStartPage", EHistory::kDemoOnOff, ERoad::kStartPage},
    {"ReopenedThenDevicePage", EHistory::kReopened, ERoad::kDevicePage},
    {"ReopenedThenStartPage", EHistory::kReopened, ERoad::kStartPage},
    {"ReopenedThenRounds", EHistory::kReopened, ERoad::kRounds},
};

void PrintTo(const SHistoryCase& c, std::ostream* os) {
    *os << c.name;
}

// Whatever earlier detections found, B never becomes the project's device
// unasked: the project keeps A's sender, offline, and a connection save
// leaves B's cards as they were.
class ProjectDeviceHistory : public SenderComeback,
                             public ::testing::WithParamInterface<SHistoryCase> {
protected:
    void TearDown() override {
        CSenderData::SetCopySeam(nullptr);
        if (GetHwMonitorLogic() && GetHwMonitorLogic()->IsMonitoring())
            GetHwMonitorLogic()->MonitorStop();
        SenderComeback::TearDown();
    }
    CMonitoring* MonitoringPage() {
        if (!m_host->SwitchInterfaceType(enMonitorDlg)) return nullptr;
        Settle();
        return dynamic_cast<CMonitoring*>(m_host->GetPage(enMonitorDlg));
    }
    // Started from its page as the user starts it; each cycle's end is
    // counted on the GUI thread, after what the cycle handed to it.
    void StartMonitoring(SMessages& messages) {
        CMonitoring* page = MonitoringPage();
        ASSERT_NE(page, nullptr);
        auto* logic = dynamic_cast<CMonitorLogic*>(GetHwMonitorLogic());
        ASSERT_NE(logic, nullptr);
        QObject::connect(
            &logic->MainLogic(), &CMonitorMainLogic::MonitorFinishRefresh, m_window.get(),
            [this] { ++m_cyclesSeen; }, Qt::QueuedConnection);
        messages.answer = CMB_Yes;
        page->GetToolBarDlg()->GetButton(1)->click();
        messages.answer = CMB_Ok;
        ASSERT_TRUE(QTest::qWaitFor([logic] { return logic->IsMonitoring(); }, 20000))
            << messages.texts.join(" | ").toStdString();
        // Its first detection and first cycle run on their own.
        ASSERT_TRUE(MonitoringCycles(1));
        messages.Take();
    }
    void StopMonitoring() {
        CMonitoring* page = MonitoringPage();
        ASSERT_NE(page, nullptr);
        page->GetToolBarDlg()->GetButton(2)->click();
        Settle();
        ASSERT_FALSE(GetHwMonitorLogic()->IsMonitoring());
    }
    // n cycles run whole after the call (the one under way may have begun
    // before it), each asked for at once; the limit only ends a hang.
    bool MonitoringCycles(int n) {
        const int target = m_cyclesSeen + n + 1;
        for (int i = 0; i < 180000 && m_cyclesSeen < target; ++i) {
            GetHwMonitorLogic()->MonitorRefresh();
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        Settle();
        return m_cyclesSeen >= target;
    }
    static QString RefusalWithOneSet(SHwDeviceSetInfo own) {
        return Tr("CPageDetect",
                  "工程的主控（%1）不在线，工程没有换到其他设备上。要改用在线的设备，请新建工程；"
                  "要找回工程的主控，请在“IP列表管理...”中核对它的地址，或等待它重新连接。")
            .arg(GetHwSenderLogic()->GetDeviceSetString(&own, false));
    }

    int m_cyclesSeen = 0;
};

TEST_P(ProjectDeviceHistory, OnlyTheProjectsDeviceTakesItsWall) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    const QString file = m_dir.filePath("wall.prj");
    ASSERT_TRUE(m_host->ProjectSave(file));
    if (GetParam().history == EHistory::kMonitoring) {
        ASSERT_NO_FATAL_FAILURE(StartMonitoring(messages));
    }
    m_project->Stop();
    std::string why;
    switch (GetParam().history) {
        case EHistory::kNothingOnePress:
        case EHistory::kNothingPresses: {
            m_other->Stop();
            ASSERT_TRUE(RoundsUntil(0)) << "the stopped senders' sets stayed";
            const int presses = GetParam().history == EHistory::kNothingPresses ? 3 : 1;
            for (int i = 0; i < presses; ++i) ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            QStringList nothing;
            for (int i = 0; i < presses; ++i) nothing << Tr("CStatusboard", "没有检测到主控。");
            EXPECT_EQ(messages.Take(), nothing);
            ASSERT_TRUE(m_other->Start(&why)) << why;
            break;
        }
        case EHistory::kMonitoring:
            // Its cycles read no set while nothing answers, then B's set,
            // which the rounds find meanwhile.
            m_other->Stop();
            ASSERT_TRUE(RoundsUntil(0)) << "the stopped senders' sets stayed";
            ASSERT_TRUE(MonitoringCycles(2));
            ASSERT_TRUE(m_other->Start(&why)) << why;
            ASSERT_TRUE(RoundsUntil(1)) << "B was not found";
            ASSERT_TRUE(MonitoringCycles(2));
            EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0)) << "the monitoring took B";
            EXPECT_EQ(FirstSenderName(), kOwnName);
            ASSERT_NO_FATAL_FAILURE(StopMonitoring());
            messages.Take();
            break;
        case EHistory::kFailedCopy:
            // B refused, then a detection whose copy of the records fails.
            ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's set stayed";
            messages.Take();
            g_copiesToFail = 1;
            CSenderData::SetCopySeam(&FailingCopy);
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            CSenderData::SetCopySeam(nullptr);
            ASSERT_LT(g_copiesToFail.load(), 1) << "no copy was failed";
            EXPECT_EQ(
                messages.Take(),
                QStringList{Tr("CStatusboard", "探测主控失败（错误码0x%1）。").arg("80000008")});
            break;
        case EHistory::kDemoOnOff:
            ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's set stayed";
            GetProjectData()->SetDemoModeEnable(true);
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            GetProjectData()->SetDemoModeEnable(false);
            messages.Take();
            break;
        case EHistory::kReopened:
            // As a program started afresh: a new project takes what answers,
            // then the saved one is opened.
            ASSERT_TRUE(RoundsUntil(1)) << "the stopped sender's set stayed";
            messages.answer = CMB_No;  // nothing is saved on the way
            ASSERT_TRUE(m_host->ProjectNew());
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            ASSERT_EQ(FirstSenderName(), kOtherName);
            ASSERT_TRUE(m_host->ProjectOpen(file, false, false, -1));
            messages.answer = CMB_Ok;
            messages.Take();
            break;
    }
    const std::string otherBefore = Cards(*m_other);
    switch (GetParam().road) {
        case ERoad::kDevicePage:
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
            break;
        case ERoad::kStartPage:
            m_host->DetectDevices(m_window.get());
            Settle();
            break;
        case ERoad::kRounds:
            ASSERT_TRUE(RoundsUntil(1)) << "B was not found";
            ASSERT_TRUE(Round());
            break;
    }
    const QStringList said = messages.Take();
    if (GetParam().road != ERoad::kRounds) {
        // The refusal names A and says what can be done with one set answering.
        SHwDeviceSetInfo own;
        ASSERT_TRUE(GetHwSenderLogic()->GetProjectSetInfo(own));
        EXPECT_EQ(said, QStringList{RefusalWithOneSet(own)});
    }
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_EQ(FirstSenderName(), kOwnName);
    EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0));
    EXPECT_EQ(
        PressOnSidePanel(messages, true),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(Cards(*m_other) == otherBefore) << "B's cards were written";
}

const auto kHistoryName = [](const ::testing::TestParamInfo<SHistoryCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Histories, ProjectDeviceHistory, ::testing::ValuesIn(kHistories),
                         kHistoryName);

// A device at A's address answering with A's sender names is still not A
// when another part of what it answers differs.
struct SStrangerCase {
    const char* name;
    void (*change)(fenxtest::CSimulatedSender::SOptions&);
};

const SStrangerCase kStrangers[] = {
    {"AnotherType", [](fenxtest::CSimulatedSender::SOptions& o) { o.senderType = 53; }},
    {"AnotherSenderCount", [](fenxtest::CSimulatedSender::SOptions& o) { o.senders = 2; }},
    // A Z sender reached over UDP, as its probe answer says.
    {"AnotherLink", [](fenxtest::CSimulatedSender::SOptions& o) { o.link = 'U'; }},
};

void PrintTo(const SStrangerCase& c, std::ostream* os) {
    *os << c.name;
}

class StrangerAtTheAddress : public SenderComeback,
                             public ::testing::WithParamInterface<SStrangerCase> {};

TEST_P(StrangerAtTheAddress, IsNotTakenForTheProjectsDevice) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(WallSavedOnA(messages));
    // B goes too: the stranger's set is the one the detection reads.
    m_project->Stop();
    m_other->Stop();
    ASSERT_TRUE(RoundsUntil(0)) << "the stopped senders' sets stayed";
    fenxtest::CSimulatedSender::SOptions o = m_project->Options();
    GetParam().change(o);
    fenxtest::CSimulatedSender stranger(o);
    std::string why;
    ASSERT_TRUE(stranger.Start(&why)) << why;
    const std::string strangerBefore = Cards(stranger);
    const std::string otherBefore = Cards(*m_other);
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    EXPECT_EQ(messages.Take().size(), 1) << "the refusal";
    // The stranger answered, over the link its probe answer names.
    SHwDeviceSetInfo found;
    ASSERT_TRUE(SetOf(stranger, found)) << "the stranger was not found";
    EXPECT_EQ(found.method, o.link == 'U' ? enHwUDPUSBCascade : enHwTCPUSBCascade);
    EXPECT_EQ(GetHwSenderLogic()->GetCurDeviceSetID(), found.id) << "its set was not read";
    EXPECT_EQ(FirstSenderName(), kOwnName);
    EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0));
    EXPECT_EQ(
        PressOnSidePanel(messages, true),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(Cards(stranger) == strangerBefore) << "the stranger's cards were written";
    EXPECT_TRUE(Cards(*m_other) == otherBefore) << "B's cards were written";
    stranger.Stop();
}

const auto kStrangerName = [](const ::testing::TestParamInfo<SStrangerCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Identity, StrangerAtTheAddress, ::testing::ValuesIn(kStrangers),
                         kStrangerName);

}  // namespace
