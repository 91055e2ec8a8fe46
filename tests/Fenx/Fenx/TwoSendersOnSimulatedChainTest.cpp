// Two online senders in one project: a simulated chain of two Z senders
// behind one address, found by the program at its start as one device set.
// A wall on each sender saved with "All senders and cabinets", read back
// with "All cabinets" (each cabinet where it was drawn), and the second
// sender switched off in the middle of the next save to all: what the
// program says of each sender, and the first sender's cards as that save
// leaves them. A sender backup saved to all senders.
#include "WholeJob.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <algorithm>

#include "ConnectionSidePanelDlg.h"
#include "Devlogic.h"
#include "ISenderLogic.h"
#include "QStatusArea.h"
#include "SaveRcvParameterDlg.h"

namespace {

using namespace wholeprogram;

constexpr unsigned kPorts = 2;
constexpr unsigned kCards = 3;

std::string Be16(unsigned v) {
    return std::string{char((v >> 8) & 0xFF), char(v & 0xFF)};
}

class TwoSendersOnSimulatedChain : public SimulatorJob {
protected:
    void SetUp() override { StartOn(ChainOptions()); }
    // Two senders of kPorts ports, kCards cards a port, each card one
    // cabinet.
    static fenxtest::CSimulatedSender::SOptions ChainOptions() {
        fenxtest::CSimulatedSender::SOptions o;
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        o.senders = 2;
        o.cardWidth = unsigned(kCabinetSize.width());
        o.cardHeight = unsigned(kCabinetSize.height());
        return o;
    }
    // The entry of the side panel's save or read-back menu with the text,
    // triggered; what the program said.
    QStringList FromPanelMenu(SMessages& messages, bool save, const char* entry) {
        if (!m_host->SwitchInterfaceType(enLayoutDesignDlg)) return {"no layout page"};
        Settle();
        CConnectionSidePanelDlg* panel = LayoutPage()->GetConnectionSidePanelDlg();
        QToolButton* b = save ? panel->SaveButton() : panel->ReadBackButton();
        if (!b->isEnabled()) return {"the button is off"};
        const QString text = Tr("CConnectionSidePanelDlg", entry);
        for (QAction* a : b->menu()->actions())
            if (a->text() == text) {
                a->trigger();
                Settle();
                return messages.Take();
            }
        return {"no menu entry " + text};
    }
    // The layout tree's menu of the sender answered with the one entry of
    // its submenu `sub`; false when the menu lacked it.
    bool ChooseFromSenderMenu(int sender, const QString& sub) {
        bool found = false;
        QString offered;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            if (found) return nullptr;
            for (QAction* a : menu->actions())
                if (a->menu() && a->text() == sub && a->menu()->actions().size() == 1) {
                    found = true;
                    return a->menu()->actions().front();
                }
            offered = MenuTexts(menu);
            return nullptr;
        });
        CProcessorTreeWidgetItem* item = LayoutTree()->SenderItem(sender);
        if (item) {
            RightClickTreeItem(LayoutTree(), item);
            Settle();
        }
        layout::SetMenuRunner(nullptr);
        EXPECT_TRUE(found) << offered.toStdString();
        return found;
    }
    // What the cards of the sender's port keep of their areas, against the
    // rectangles drawn there (left, top, right, bottom as big-endian words
    // within the port's picture, right and bottom exclusive).
    std::string CardsAgainst(unsigned sender, unsigned port, const QList<QRect>& drawn) const {
        std::string out;
        const QList<QRect> blocks = AtOrigin(drawn);
        for (int c = 0; c < blocks.size(); ++c) {
            const QRect& r = blocks[c];
            const std::string want = Be16(r.left()) + Be16(r.top()) + Be16(r.left() + r.width()) +
                                     Be16(r.top() + r.height());
            if (m_sim->CardEeprom(port, unsigned(c), 2, 8, sender) != want)
                out += " sender " + std::to_string(sender) + " port " + std::to_string(port) +
                       " card " + std::to_string(c);
        }
        return out;
    }
};

TEST_F(TwoSendersOnSimulatedChain, SavedToAllReadBackAllAndOneStoppedInTheMiddle) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated chain was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    messages.Take();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);

    // A wall of two ports on each sender, the second one below the first.
    QList<QRect> walls[2][kPorts];
    for (int s = 0; s < 2; ++s) {
        const QPointF at(100, 400 + 400 * s);
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(at, 0, s));
        walls[s][0] = Cabinets(0, s);
        const QRect bound = Bound(walls[s][0]);
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(bound.right() + 1, bound.top()), 1, s));
        walls[s][1] = Cabinets(1, s);
    }
    messages.Take();
    const auto cards = [&](unsigned s) {
        return CardsAgainst(s, 0, walls[s][0]) + CardsAgainst(s, 1, walls[s][1]);
    };

    EXPECT_EQ(FromPanelMenu(messages, true, "所有主控和箱体"),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_EQ(cards(0), "");
    EXPECT_EQ(cards(1), "");

    // Read back all, the cabinets taken off first: each where drawn.
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < int(kPorts); ++p) Tiles(p, s)->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    EXPECT_EQ(FromPanelMenu(messages, false, "所有箱体"),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < int(kPorts); ++p)
            EXPECT_EQ(Cabinets(p, s), walls[s][p]) << "sender " << s << " port " << p;

    // The first sender's second port drawn again below its first, then the
    // second sender switched off after its second card write of the next
    // save to all.
    Tiles(1, 0)->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    const QRect bound = Bound(walls[0][0]);
    ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(bound.left(), bound.bottom() + 1), 1, 0));
    walls[0][1] = Cabinets(1, 0);
    messages.Take();
    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAfterCardWrite, 2, 1);
    const QStringList said = FromPanelMenu(messages, true, "所有主控和箱体");
    EXPECT_TRUE(m_sim->IsSilent(1));
    EXPECT_FALSE(m_sim->IsSilent(0));
    // Regression: a bare "Save failed.", then the detection's notice, then
    // the cards with the offer to save them again, the status bar still
    // counting two online. Now one message names the sender that stopped
    // answering and every card of it, none of the first, offering no save
    // to a sender that does not answer; the online count follows. The
    // first's cards hold its new wall.
    QStringList unsaved{
        Tr("CConnectionSidePanelDlg", "主控%1没有应答，以下接收卡没有保存连接关系：").arg(2)};
    for (int p = 1; p <= int(kPorts); ++p)
        for (int c = 1; c <= int(kCards); ++c)
            unsaved
                << Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(2).arg(p).arg(c);
    EXPECT_EQ(said.join(" | ").toStdString(), unsaved.join('\n').toStdString());
    const QString status = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(status.contains(Tr("QStatusArea", "在线主控：%1").arg(1))) << status.toStdString();
    EXPECT_EQ(cards(0), "");
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

// The cabinets' parameters saved to all senders ("Save cabinet
// parameters" of the tree's top node, one type everywhere), the second
// sender silent after its second card write: its writes have no reply, so
// each still goes out without an error; the page names the second sender,
// whose save could not be confirmed, instead of calling it saved.
TEST_F(TwoSendersOnSimulatedChain, ParametersSavedToAllWithOneSenderSilentNameIt) {
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated chain was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    // Every port's cards behind cabinets: the save asks for that.
    for (int s = 0; s < 2; ++s) {
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(100, 400 + 400 * s), 0, s));
        const QRect bound = Bound(Cabinets(0, s));
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(bound.right() + 1, bound.top()), 1, s));
    }
    CProduct* product =
        GetRuntimeData()->GetProductDirectorySet()->FindProductFromFileName(kCabinet);
    ASSERT_NE(product, nullptr);
    CProcessorTreeWidgetItem* top = nullptr;
    for (CProcessorTreeWidgetItem* item : LayoutTree()->AllNodes())
        if (item->GetNodeType() == EnAllProcessorNode) top = item;
    ASSERT_NE(top, nullptr);
    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAfterCardWrite, 2, 1);

    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
    });
    const QStringList path{Tr("CLayoutTreeWidget", "箱体参数"),
                           Tr("CLayoutTreeWidget", "保存箱体参数") + "..."};
    bool found = false, saved = false;
    layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        QAction* a = found ? nullptr : MenuPathEntry(menu, path);
        found = found || a;
        return a;
    });
    fenxtest::WhileModal(
        [&] { RightClickTreeItem(LayoutTree(), top); },
        [&](QWidget* w) { SaveParametersOfType(w, product->GetMd5(), 2.5, saved); });
    layout::SetMenuRunner(nullptr);
    CCustomMessageBox::SetShowHook(nullptr);
    ASSERT_TRUE(found);
    ASSERT_TRUE(saved) << "no save button";
    EXPECT_EQ(
        said.join(" | ").toStdString(),
        (QStringList{Tr("CSaveRcvParameterDlg", "所有主控下所有输出口连接的箱体型号是否一致？"),
                     Tr("CSaveRcvParameterDlg", "写入后主控%1没有应答，无法确认已保存。").arg(2)})
            .join(" | ")
            .toStdString());
    EXPECT_TRUE(m_sim->IsSilent(1));
    EXPECT_FALSE(m_sim->IsSilent(0));
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

// The second sender made the backup of the first ("Sender backup" in its
// layout tree menu) and saved with the first's wall of two ports to all
// senders: the first's cards keep the wall; the second's, which feed the
// chains from their other end, keep it numbered from that end (its card 0
// the first's last card); each sender is told which of its ports are backup
// ports (the second both, the first none: 64 bits, little-endian); the
// backup sender's own "Save all senders" saves both again. Before
// the mend the backup writes of the first's second port went to that port
// itself, numbered from the end, and the save failed over those cards.
TEST_F(TwoSendersOnSimulatedChain, ASenderBackupIsWrittenToBothSenders) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated chain was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    messages.Take();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    QList<QRect> first, second;
    ASSERT_NO_FATAL_FAILURE(DrawWall(QPointF(100, 400), first, second));
    messages.Take();
    ASSERT_TRUE(ChooseFromSenderMenu(1, Tr("QObject", "主控备份")));
    messages.Take();
    EXPECT_EQ(FromPanelMenu(messages, true, "所有主控和箱体").join(" | ").toStdString(),
              Tr("CConnectionSidePanelDlg", "保存成功。").toStdString());
    EXPECT_EQ(CardsAgainst(0, 0, first) + CardsAgainst(0, 1, second), "");
    const auto fromTheEnd = [](QList<QRect> rects) {
        std::reverse(rects.begin(), rects.end());
        return rects;
    };
    EXPECT_EQ(CardsAgainst(1, 0, fromTheEnd(first)) + CardsAgainst(1, 1, fromTheEnd(second)), "");
    EXPECT_EQ(m_sim->SenderCommand(0x69, 0), std::string(8, '\0'));
    EXPECT_EQ(m_sim->SenderCommand(0x69, 1), std::string(1, '\x03') + std::string(7, '\0'));

    // The backup sender's port chosen in the tree: its panel's "Save all
    // senders" saves both again.
    CProcessorTreeWidgetItem* port = LayoutTree()->PortItem(1, 0);
    ASSERT_NE(port, nullptr);
    for (QTreeWidgetItem* p = port->parent(); p; p = p->parent()) p->setExpanded(true);
    LayoutTree()->scrollToItem(port);
    Settle();
    QTest::mouseClick(LayoutTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      LayoutTree()->CellRect(port, 0).center());
    Settle();
    QAbstractButton* saveAll = OnButton(Tr("CConnectionSidePanelDlg", "保存所有主控"));
    ASSERT_NE(saveAll, nullptr);
    QTest::mouseClick(saveAll, Qt::LeftButton);
    Settle();
    EXPECT_EQ(messages.Take().join(" | ").toStdString(),
              Tr("CConnectionSidePanelDlg", "保存成功。").toStdString());
    EXPECT_EQ(CardsAgainst(0, 0, first) + CardsAgainst(0, 1, second), "");
    EXPECT_EQ(CardsAgainst(1, 0, fromTheEnd(first)) + CardsAgainst(1, 1, fromTheEnd(second)), "");
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

// The same chain of two senders with fixed backup ports (Corvellin: the
// project sees one port, the second is its backup), the second switched
// off after its second card write of a save to all. Before, their own save
// road answered a bare "Save failed.", then the detection's notice,
// whatever the cards kept. Now they say it as the ordinary road does: one
// message naming the sender and its cards, and the online count follows.
class FixedBackupSendersOnSimulatedChain : public TwoSendersOnSimulatedChain {
protected:
    void SetUp() override {
        fenxtest::CSimulatedSender::SOptions o = ChainOptions();
        o.senderType = 44;
        StartOn(o);
    }
};

TEST_F(FixedBackupSendersOnSimulatedChain, OneStoppedInASaveToAllIsNamedWithItsCards) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated chain was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    messages.Take();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    ASSERT_TRUE(GetHwSenderLogic()->IsSupportFixedBackUp(44, 0));
    QList<QRect> walls[2];
    for (int s = 0; s < 2; ++s) {
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(100, 400 + 400 * s), 0, s));
        walls[s] = Cabinets(0, s);
    }
    messages.Take();
    EXPECT_EQ(FromPanelMenu(messages, true, "所有主控和箱体"),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_EQ(CardsAgainst(0, 0, walls[0]) + CardsAgainst(1, 0, walls[1]), "");

    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAfterCardWrite, 2, 1);
    const QStringList said = FromPanelMenu(messages, true, "所有主控和箱体");
    EXPECT_TRUE(m_sim->IsSilent(1));
    QStringList unsaved{
        Tr("CConnectionSidePanelDlg", "主控%1没有应答，以下接收卡没有保存连接关系：").arg(2)};
    // Its port, then the port's fixed backup, which reaches the chain from
    // its far end.
    for (int c = 1; c <= int(kCards); ++c)
        unsaved << Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(2).arg(1).arg(c);
    for (int c = int(kCards); c >= 1; --c)
        unsaved << Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(2).arg(2).arg(c);
    EXPECT_EQ(said.join(" | ").toStdString(), unsaved.join('\n').toStdString());
    const QString status = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(status.contains(Tr("QStatusArea", "在线主控：%1").arg(1))) << status.toStdString();
    EXPECT_EQ(CardsAgainst(0, 0, walls[0]), "");
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace
