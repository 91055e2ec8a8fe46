// A project on one of two simulated senders (two device sets, one sender
// each, found by their addresses) whose sender stops answering: the
// program's automatic detection rounds see it gone, the other device
// answering. The project stays the lost sender's and shows it offline;
// nothing of the other device enters it, and the next connection save
// fails naming the sender and leaves the other device's cards as they were.
#include "TwoDevicesJob.h"

#include <memory>

#include "ConnectionSidePanelDlg.h"
#include "ISenderLogic.h"
#include "Devlogic.h"

namespace {

using namespace wholeprogram;

struct SLostCase {
    const char* name;
    char lostModel;  // the family of the project's sender
    unsigned lostPorts;
};

const SLostCase kLostCases[] = {
    {"ZProjectZSet", 'Z', 2},
    {"SProjectZSet", 'S', 6},
};

void PrintTo(const SLostCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr unsigned kCards = 3;
// The other device: a Z sender of four ports under a name of its own.
constexpr unsigned kOtherPorts = 4;
const char* const kOtherName = "Other wall's sender";

class LostSenderOnSimulator : public TwoDevicesJob,
                              public ::testing::WithParamInterface<SLostCase> {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions lost;
        lost.model = GetParam().lostModel;
        lost.ports = GetParam().lostPorts;
        lost.cardsPerPort = kCards;
        lost.cardWidth = unsigned(kCabinetSize.width());
        lost.cardHeight = unsigned(kCabinetSize.height());
        lost.senderName = "Project's sender";
        fenxtest::CSimulatedSender::SOptions other = lost;
        other.model = 'Z';
        other.ports = kOtherPorts;
        other.senderName = kOtherName;
        StartBoth(lost, other);
    }
    // What the other device's cards keep of a connection: the area each
    // reports, its EEPROM from address 0 and its flash sector 29.
    std::string OtherCards() const {
        std::string out;
        for (unsigned p = 0; p < kOtherPorts; ++p)
            for (unsigned c = 0; c < kCards; ++c)
                out += m_other->CardInfo(p, c, 0, 64) + m_other->CardEeprom(p, c, 0, 64) +
                       m_other->CardFlash(p, c, 29 << 8, 512);
        return out;
    }
    // The project's sender as the user sees it kept.
    struct SKept {
        QString name;
        int ports = 0;
        int type = 0;
        QUuid set;
        QString setName;
        QList<QRect> cabinets;
        bool operator==(const SKept& o) const {
            return name == o.name && ports == o.ports && type == o.type && set == o.set &&
                   setName == o.setName && cabinets == o.cabinets;
        }
    };
    SKept Kept() const {
        SKept k;
        const CSender* s = GetProjectData()->GetSender(0);
        if (!s) return k;
        k.name = s->GetSenderName();
        k.ports = s->GetPortCount();
        k.type = s->GetProcessorType();
        k.set = GetProjectData()->GetID();
        k.setName = GetProjectData()->GetDeviceSetName();
        k.cabinets = Cabinets();
        return k;
    }
    static std::string Text(const SKept& k) {
        QString rects;
        for (const QRect& r : k.cabinets)
            rects += QString(" (%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return QString("name '%1', %2 ports, type %3, set %4 '%5',%6")
            .arg(k.name)
            .arg(k.ports)
            .arg(k.type)
            .arg(k.set.toString())
            .arg(k.setName)
            .arg(rects)
            .toStdString();
    }
};

TEST_P(LostSenderOnSimulator, AnotherDeviceNeverTakesTheLostSendersPlace) {
    SMessages messages;
    // The project's sender is found at the start; the other device comes
    // later, a second device set: the project keeps to its own.
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    // The other address added to the list the detection asks, as the device
    // page's address list does.
    GetConfigData()->AddSpecifiedIP(QString::fromStdString(m_other->Options().ip), "Other");
    GetConfigData()->SpecifiedIPsSave();
    unsigned ips[256] = {};
    const int count = GetConfigData()->GetSpecifiedIPDWORD(ips);
    ASSERT_EQ(count, 2);
    GetHwSenderLogic()->SetSpecifyIPtoDetect(ips, count);
    ASSERT_TRUE(RoundsUntil(2)) << "the second device set was not found";
    ASSERT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
    EXPECT_EQ(int(GetProjectData()->GetSender(0)->GetPortCount()), int(GetParam().lostPorts));
    EXPECT_NE(GetProjectData()->GetSender(0)->GetSenderName(), kOtherName);

    // A wall drawn and saved on it.
    ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(100, 400)));
    messages.Take();
    CConnectionSidePanelDlg* panel = LayoutPage()->GetConnectionSidePanelDlg();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->SaveButton(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(messages.Take(), QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    const SKept kept = Kept();
    ASSERT_EQ(kept.cabinets.size(), 3);
    const std::string otherBefore = OtherCards();

    // The project's sender stops answering; the rounds see its set gone.
    m_project->Stop();
    ASSERT_TRUE(RoundsUntil(1)) << "the lost sender's device set stayed";
    // The program goes on detecting: a round more, and one with the
    // detection of the sender a page asks for after a change of its own.
    ASSERT_TRUE(Round());
    GetRuntimeData()->AddNeedOneDetectIdx(0, false);
    ASSERT_TRUE(Round());
    EXPECT_FALSE(GetRuntimeData()->IsNeedOneDetect());
    EXPECT_FALSE(GetHwSenderLogic()->IsSenderOnline(0)) << "the project's sender shows offline";
    EXPECT_TRUE(Kept() == kept) << "kept " << Text(Kept()) << "\nbefore " << Text(kept);
    EXPECT_EQ(messages.Take(), QStringList());

    // The next save fails naming the sender; the other device's cards are
    // as they were, byte for byte, and the project too.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    QTest::mouseClick(panel->SaveButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(
        messages.Take(),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(OtherCards() == otherBefore) << "the other device's cards were written";
    EXPECT_TRUE(Kept() == kept) << "kept " << Text(Kept()) << "\nbefore " << Text(kept);
    for (const std::string& s : m_other->NotUnderstood()) ADD_FAILURE() << s;
}

const auto kCaseName = [](const ::testing::TestParamInfo<SLostCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Families, LostSenderOnSimulator, ::testing::ValuesIn(kLostCases),
                         kCaseName);

}  // namespace
