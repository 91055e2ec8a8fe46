// The receiver list: cell texts, port groups of its menu, the rows of a
// port with fixed backup, the filter and the cable reset.
#include <map>
#include <vector>

#include <QContextMenuEvent>
#include <QMenu>

#include "ReceiverHeaderSection.h"
#include "ReceiverHeaderView.h"
#include "ReceiverListView.h"
#include "RuntimeData.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "StatusboardTestEnv.h"

namespace {

using ReceiverList = StatusboardTest;

TEST(ReceiverListText, RunningTimeAndTemperature) {
    EXPECT_EQ(CReceiverListModel::RunningTimeText(3725000), "1:02:05");
    EXPECT_EQ(CReceiverListModel::RunningTimeText(0), "0:00:00");
    EXPECT_EQ(CReceiverListModel::RunningTimeText(360000000), "100:00:00");
    EXPECT_EQ(CReceiverListModel::TemperatureText(36.5f, false), QString::fromUtf8("36.50°C"));
    EXPECT_EQ(CReceiverListModel::TemperatureText(36.5f, true), QString::fromUtf8("97°F"));
    EXPECT_EQ(CReceiverListModel::TemperatureText(-20.3f, true), QString::fromUtf8("-4°F"));
}

TEST(ReceiverListText, PortGroupsOfTheMenu) {
    const int table[][3] = {{8, 1, 8}, {16, 2, 8}, {20, 2, 10}, {32, 4, 8}, {15, 2, 8}, {25, 3, 8}};
    for (const auto& row : table) {
        int groups = 0, per = 0;
        CReceiverListView::CalRowColCount(row[0], groups, per);
        EXPECT_EQ(groups, row[1]) << row[0] << " ports";
        EXPECT_EQ(per, row[2]) << row[0] << " ports";
    }
}

// Rows resolved to their physical port and card, model by model: the port
// column shows the tree's port number, the type column names the card.
TEST_F(ReceiverList, RowsOfBackupPortsAndTheShortFibre) {
    struct SCase {
        const char* name;
        uint32_t type;
        bool x4;
        int ports;
        int fibres;
        std::map<std::pair<int, int>, int> cards;
        ReceiverData data;
        std::vector<std::pair<int, QString>> rows;  // port column, card
    };
    auto record = [](int fibre, int port, bool fixed, int perFibre, int main, int backup) {
        ReceiverData d;
        d.nFiber = fibre;
        d.nPort = port;
        d.bFixedBackup = fixed;
        d.nPortsPerFiber = perFibre;
        d.nMainCount = main;
        d.nBackupCount = backup;
        return d;
    };
    const SCase cases[] = {
        // A four-fibre board: port 4's backup is port 24, shown as 24 - 19.
        {"x4 port",
         0x20002,
         true,
         40,
         4,
         {},
         record(-1, 3, true, 10, 2, 1),
         {{4, "card 3.0"}, {4, "card 3.1"}, {4, "card 23.0"}}},
        // Port 1's backup on six ports is port 6, shown as 6 - 6 + 1.
        {"port 1",
         22,
         false,
         6,
         0,
         {},
         record(-1, 0, true, 0, 1, 1),
         {{1, "card 0.0"}, {1, "card 6.0"}}},
        // A sender on a four-fibre board: port 1's cards, then those of 21.
        {"x4 sender",
         0x20002,
         true,
         40,
         1,
         {{{0, 0}, 1}, {{0, 20}, 2}},
         record(-1, -1, true, 10, 1, 2),
         {{1, "card 0.0"}, {1, "card 20.0"}, {1, "card 20.1"}}},
        // From port 20 on a four-fibre board counts port p at p + 20 x (p / 20)
        // and its backup 20 beyond: port 21's cards are those of 41 and 61.
        {"x4 sender past port 20",
         0x20002,
         true,
         40,
         4,
         {{{0, 40}, 1}, {{0, 60}, 1}},
         record(-1, -1, true, 10, 1, 1),
         {{21, "card 20.0"}, {21, "card 40.0"}}},
        // The walk over the fibres stops at the first port that holds the row.
        {"sender of two fibres",
         22,
         false,
         4,
         2,
         {{{0, 0}, 1}, {{0, 2}, 3}},
         record(-1, -1, true, 2, 4, 0),
         {{1, "card 0.0"}, {3, "card 2.0"}, {3, "card 2.1"}, {3, "card 2.2"}}},
        // The third fibre of 0x2001F walks ports 21 to 26 only; a row past
        // their cards is port 1's first.
        {"short fibre",
         0x2001F,
         false,
         30,
         3,
         {{{0, 25}, 1}, {{0, 26}, 5}},
         record(2, -1, false, 10, 2, 0),
         {{26, "card 25.0"}, {1, "card 0.0"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        sender.type = c.type;
        sender.x4 = c.x4;
        sender.fixedBackup = true;
        sender.ports = c.ports;
        sender.fibres = c.fibres;
        receiver.cards = c.cards;
        CReceiverListModel model({"0", "1", "2", "3", "4", "5"}, c.data, nullptr);
        ASSERT_EQ(model.rowCount(QModelIndex()), int(c.rows.size()));
        for (int r = 0; r < int(c.rows.size()); ++r) {
            EXPECT_EQ(model.data(model.index(r, 0), Qt::DisplayRole).toInt(), c.rows[r].first)
                << "row " << r;
            EXPECT_EQ(model.data(model.index(r, 2), Qt::DisplayRole).toString(), c.rows[r].second)
                << "row " << r;
        }
    }
}

// Two senders of six ports; the second runs with fixed backup, so port p's
// backup cards are on port 6 + p.
class ReceiverListRows : public ReceiverList {
protected:
    void SetUp() override {
        ReceiverList::SetUp();
        AddSenders(2);
        sender.senderCount = 2;
        sender.types = {{0, 21}, {1, 22}};
        sender.fixedTypes = {22};
        receiver.cards = {{{0, 0}, 4}, {{1, 1}, 3}, {{1, 7}, 2}};
        tree = std::make_unique<CSenderInfoTreeView>(nullptr);
        list = std::make_unique<CReceiverListView>(nullptr);
        QObject::connect(tree.get(), &CSenderInfoTreeView::currentIndexChanged, list.get(),
                         &CReceiverListView::UpdateReceiverData);
        tree->UpdateData();
        ASSERT_TRUE(GetProjectData()->SetCurrentSender(0));
    }
    QModelIndex PortRow(int senderRow, int port) const {
        return tree->Model()->index(port, 0, tree->Model()->index(senderRow, 0));
    }
    QVariant Cell(int row, int column, int role = Qt::DisplayRole) const {
        return list->Model()->data(list->Model()->index(row, column), role);
    }
    std::unique_ptr<CSenderInfoTreeView> tree;
    std::unique_ptr<CReceiverListView> list;
};

TEST_F(ReceiverListRows, FixedBackupPortListsMainThenMarkedBackupRows) {
    // The project's current sender is 0 (no backup); the rows follow the
    // chosen sender 1.
    tree->setCurrentIndex(PortRow(1, 1));
    const ReceiverData& d = list->Data();
    EXPECT_EQ(d.nSender, 1);
    EXPECT_EQ(d.nPort, 1);
    EXPECT_TRUE(d.bFixedBackup);
    EXPECT_EQ(d.nMainCount, 3);
    EXPECT_EQ(d.nBackupCount, 2);
    ASSERT_EQ(list->Model()->rowCount(), 5);
    const int cards[] = {1, 2, 3, 1, 2};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Cell(r, 0).toInt(), 2) << "row " << r;
        EXPECT_EQ(Cell(r, 1).toInt(), cards[r]) << "row " << r;
        EXPECT_EQ(Cell(r, 0, Qt::DecorationRole).isValid(), r >= 3) << "row " << r;
    }
    EXPECT_EQ(Cell(0, 2).toString(), "card 1.0");
    EXPECT_EQ(Cell(3, 2).toString(), "card 7.0");  // backup port 6 + 1
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 1);
    EXPECT_FALSE(Cell(5, 0).isValid());
}

TEST_F(ReceiverListRows, CellsOfASendersCards) {
    receiver.runningMs = 3725000;
    receiver.temperatureValid = true;
    receiver.temperature = 36.5f;
    receiver.remark = "ok";
    tree->setCurrentIndex(tree->Model()->index(0, 0));
    ASSERT_EQ(list->Model()->rowCount(), 4);
    EXPECT_EQ(Cell(3, 0).toInt(), 1);
    EXPECT_EQ(Cell(3, 1).toInt(), 4);
    EXPECT_EQ(Cell(0, 3).toString(), QString::fromUtf8("36.50°C"));
    EXPECT_EQ(Cell(0, 4).toString(), Tr("CReceiverListModel", "正常   ") + "ok");
    EXPECT_EQ(Cell(0, 5).toString(), "1:02:05");
    GetConfigData()->SetEnableFahrenheit(true);
    EXPECT_EQ(Cell(0, 3).toString(), QString::fromUtf8("97°F"));
    receiver.temperatureValid = false;
    EXPECT_EQ(Cell(0, 3).toString(), "--");
    receiver.hasData = false;
    EXPECT_FALSE(Cell(0, 0).isValid());
}

TEST_F(ReceiverListRows, FilterHidesGoodCablesAndTheHeaderButtonDrivesIt) {
    receiver.failed = {{0, 2}};
    tree->setCurrentIndex(tree->Model()->index(0, 0));
    CReceiverHeaderSection* cable = list->HeaderView()->Sections().value(4);
    ASSERT_NE(cable, nullptr);
    EXPECT_TRUE(cable->IsButtonVisible());
    list->HeaderView()->resize(800, 32);
    list->resize(800, 400);
    cable->resize(180, 32);
    cable->grab();  // lays out the button
    const QPoint inside = cable->ButtonRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, inside, cable->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cable, &press);
    EXPECT_TRUE(list->Data().bOnlyFailed);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(list->isRowHidden(r, QModelIndex()), r != 2) << r;
    EXPECT_FALSE(Cell(0, 0).isValid());
    QCoreApplication::sendEvent(cable, &press);
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(list->isRowHidden(r, QModelIndex())) << r;
    // Outside the button nothing toggles.
    const QPoint outside(2, 2);
    QMouseEvent miss(QEvent::MouseButtonPress, outside, cable->mapToGlobal(outside), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cable, &miss);
    EXPECT_FALSE(cable->IsFilterOn());
}

TEST_F(ReceiverListRows, CableResetOfOnePortThenDetectsAgain) {
    tree->setCurrentIndex(tree->Model()->index(0, 0));
    list->resize(800, 400);
    list->show();
    int detects = 0;
    QObject::connect(list.get(), &CReceiverListView::DoDetectedReceiver,
                     [&detects](bool reset) { detects += reset ? 1 : 100; });
    QStringList entries;
    statusboard::SetMenuRunner([&entries](QMenu* menu, const QPoint&) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            entries << a->text();
            if (a->menu()) {
                for (QAction* sub : a->menu()->actions()) {
                    entries << sub->text();
                    if (sub->text() == Tr("CReceiverListView", "输出口%1").arg(3)) chosen = sub;
                }
            }
        }
        return chosen;
    });
    const QPoint onRow = list->visualRect(list->Model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onRow, list->viewport()->mapToGlobal(onRow));
    QCoreApplication::sendEvent(list->viewport(), &event);
    // Six ports: one group of six.
    EXPECT_TRUE(
        entries.contains(Tr("CReceiverListView", "重置网线状态：输出口%1~%2").arg(1).arg(6)));
    EXPECT_TRUE(entries.contains(Tr("CReceiverListView", "输出口%1").arg(6)));
    EXPECT_FALSE(entries.contains(Tr("CReceiverListView", "输出口%1").arg(7)));
    ASSERT_EQ(receiver.cleared.size(), 1u);
    EXPECT_EQ(receiver.cleared[0], (std::vector<int>{0, 2, -1}));
    EXPECT_EQ(detects, 1);
    // A failed reset starts nothing; an empty area opens no menu.
    receiver.clearResult = 1;
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(detects, 1);
    entries.clear();
    const QPoint empty(10, 390);
    QContextMenuEvent none(QContextMenuEvent::Mouse, empty, list->viewport()->mapToGlobal(empty));
    QCoreApplication::sendEvent(list->viewport(), &none);
    EXPECT_TRUE(entries.isEmpty());
}

// While the page is read-only the menu stays closed, also over a card.
TEST_F(ReceiverListRows, TheMenuStaysClosedWhileThePageIsLocked) {
    tree->setCurrentIndex(tree->Model()->index(0, 0));
    list->resize(800, 400);
    list->show();
    int menus = 0;
    statusboard::SetMenuRunner([&menus](QMenu*, const QPoint&) -> QAction* {
        ++menus;
        return nullptr;
    });
    GetRuntimeData()->SetCurInterfaceDlg(enDeviceInfoDlg);
    GetConfigData()->SetInterfaceReadOnly(enDeviceInfoDlg, true);
    const QPoint onRow = list->visualRect(list->Model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onRow, list->viewport()->mapToGlobal(onRow));
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(menus, 0);
    GetConfigData()->SetInterfaceReadOnly(enDeviceInfoDlg, false);
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(menus, 1);
}

// A fibre row lists the cards of its ports; the page's selection names
// the fibre.
TEST_F(ReceiverList, AFibreRowListsItsPortsAndNamesTheFibre) {
    AddSenders(1);
    sender.type = 35;
    sender.ports = 40;
    sender.fibres = 4;
    sender.connectedFibres = {1};
    // Fibre 1's rows are the ports 11 to 20 (indexes 10 to 19).
    receiver.cards = {{{0, 10}, 2}, {{0, 15}, 3}, {{0, 30}, 4}};
    CSenderInfoTreeView tree(nullptr);
    CReceiverListView list(nullptr);
    QObject::connect(&tree, &CSenderInfoTreeView::currentIndexChanged, &list,
                     &CReceiverListView::UpdateReceiverData);
    tree.UpdateData();
    const QModelIndex fibre1 = tree.Model()->index(1, 0, tree.Model()->index(0, 0));
    ASSERT_TRUE(fibre1.isValid());
    tree.setCurrentIndex(fibre1);
    EXPECT_EQ(list.Data().nFiber, 1);
    EXPECT_EQ(list.Data().nPort, -1);
    EXPECT_EQ(list.Data().nPortsPerFiber, 10);
    EXPECT_EQ(list.Data().nMainCount, 5);
    EXPECT_EQ(list.Data().nBackupCount, 0);
    const SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(sel.nodeType, EnFiberNode);
    EXPECT_EQ(sel.nodeSenderIndex, 0);
    EXPECT_EQ(sel.nodeFiberIndex, 1);
    EXPECT_EQ(sel.nodePortIndex, -1);
}

// A header built without the filter flag shows titles only and emits
// nothing when clicked.
TEST(ReceiverHeader, WithoutTheFilterFlagThereIsNoButton) {
    CReceiverListModel model({"0", "1", "2", "3", "4", "5"}, ReceiverData(), nullptr);
    CReceiverHeaderView header(nullptr, false);
    header.setModel(&model);
    header.resize(800, 32);
    int emitted = 0;
    QObject::connect(&header, &CReceiverHeaderView::setShowAllView,
                     [&emitted](bool) { ++emitted; });
    ASSERT_EQ(header.Sections().size(), 6);
    for (CReceiverHeaderSection* s : header.Sections()) EXPECT_FALSE(s->IsButtonVisible());
    CReceiverHeaderSection* cable = header.Sections()[4];
    cable->resize(180, 32);
    cable->grab();
    const QPoint at(60, 16);
    QMouseEvent press(QEvent::MouseButtonPress, at, cable->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cable, &press);
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(cable->IsFilterOn());
}

// With fixed backup half the output ports are backups: the menu offers
// the main ones only (six ports, three main).
TEST_F(ReceiverListRows, CableResetMenuOfAFixedBackupSenderOffersTheMainPorts) {
    tree->setCurrentIndex(PortRow(1, 1));
    list->resize(800, 400);
    list->show();
    QStringList entries;
    statusboard::SetMenuRunner([&entries](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions()) {
            entries << a->text();
            if (a->menu())
                for (QAction* sub : a->menu()->actions()) entries << sub->text();
        }
        return nullptr;
    });
    const QPoint onRow = list->visualRect(list->Model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onRow, list->viewport()->mapToGlobal(onRow));
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_TRUE(
        entries.contains(Tr("CReceiverListView", "重置网线状态：输出口%1~%2").arg(1).arg(3)));
    EXPECT_TRUE(entries.contains(Tr("CReceiverListView", "输出口%1").arg(3)));
    EXPECT_FALSE(entries.contains(Tr("CReceiverListView", "输出口%1").arg(4)));
}

// A sender with mixed output boards is not listed: the record and the rows
// stay those of the previous choice.
TEST_F(ReceiverListRows, ASenderWithMixedOutputBoardsKeepsThePreviousListing) {
    tree->setCurrentIndex(PortRow(0, 0));
    ASSERT_EQ(list->Model()->rowCount(), 4);
    sender.mixed = {1};
    tree->setCurrentIndex(PortRow(1, 1));
    EXPECT_EQ(list->Data().nSender, 0);
    EXPECT_EQ(list->Data().nPort, 0);
    EXPECT_EQ(list->Model()->rowCount(), 4);
    EXPECT_EQ(Cell(0, 2).toString(), "card 0.0");
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 0);
}

}  // namespace

namespace {

// The empty list below its rows keeps the grid every 39 px, also when only
// a strip of it is repainted.
TEST_F(ReceiverList, RowGridSurvivesARepaintOfAStrip) {
    CReceiverListView list(nullptr);
    list.resize(300, 400);
    list.show();
    QCoreApplication::processEvents();
    QWidget* viewport = list.viewport();
    ASSERT_GE(viewport->height(), 234 + 39) << "room for the lines looked at";
    QImage image(viewport->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    viewport->render(&image, QPoint(0, 215), QRegion(0, 215, viewport->width(), 40),
                     QWidget::DrawWindowBackground);
    EXPECT_EQ(image.pixel(10, 234), 0xFF2D2D2Du);
    EXPECT_NE(image.pixel(10, 220), 0xFF2D2D2Du);
}

}  // namespace
