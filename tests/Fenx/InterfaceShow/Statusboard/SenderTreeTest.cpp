// The sender tree: which senders and child rows it lists, the names and
// state icons of fibre and port rows, addresses, and what survives a rebuild.
#include <vector>

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

#include "CustomFont.h"
#include "ReceiverHeaderSection.h"
#include "ReceiverHeaderView.h"
#include "RuntimeData.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SenderStateDelegate.h"
#include "SenderTreeItem.h"
#include "StatusboardTestEnv.h"

namespace {

class SenderTree : public StatusboardTest {
protected:
    void SetUp() override {
        StatusboardTest::SetUp();
        AddSenders(2);
        tree = std::make_unique<CSenderInfoTreeView>(nullptr);
    }
    CSenderDataModel* Model() const { return tree->Model(); }
    QModelIndex Row(int sender, int child = -1) const {
        const QModelIndex s = Model()->index(sender, 0);
        return child < 0 ? s : Model()->index(child, 0, s);
    }
    SFiberPortState State(const QModelIndex& index) const {
        return Model()->index(index.row(), 4, index.parent()).data().value<SFiberPortState>();
    }
    QString Text(const QModelIndex& index, int column = 0) const {
        return Model()->index(index.row(), column, index.parent()).data().toString();
    }
    static QString T(const char* text) { return Tr("CSenderInfoTreeView", text); }
    std::unique_ptr<CSenderInfoTreeView> tree;
};

TEST_F(SenderTree, OfflineSendersAreLeftOutUnlessAddressesAreSpecified) {
    sender.offline = {0};
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(tree->Nodes()[0]->nSenderIndex, 1);
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    sender.senderCount = 2;
    tree->UpdateData();
    EXPECT_EQ(Model()->rowCount(), 2);
}

TEST_F(SenderTree, PortRowsWithCountsAndIcons) {
    // Type 21: six ports. Port 1 connected with 3 cards, port 2 disabled
    // although connected.
    receiver.cards = {{{0, 1}, 3}};
    sender.connectedPorts = {1, 2};
    sender.disabledPorts = {2};
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 6);
    EXPECT_EQ(Text(Row(0, 1)), T("输出口 %1").arg(2));
    EXPECT_EQ(State(Row(0, 0)).strPrimaryIcon, "/Port/PrimaryOFF");
    EXPECT_EQ(State(Row(0, 1)).strPrimaryIcon, "/Port/PrimaryON");
    EXPECT_EQ(State(Row(0, 1)).nPrimaryRcvCount, 3);
    EXPECT_EQ(State(Row(0, 2)).strPrimaryIcon, "/Port/PrimaryDisable");
    EXPECT_TRUE(State(Row(0, 1)).strBackupIcon.isEmpty());
    // The sender's state is its card count; without cards it is empty.
    EXPECT_EQ(Text(Row(0), 4), "3");
    EXPECT_EQ(Text(Row(1), 4), "");
}

// The state pictures the rows name are in the resources at their sizes,
// each with something drawn on it.
TEST(SenderTreePictures, StateImagesFunnelAndBranchesAreThere) {
    struct SCase {
        const char* path;
        int size;
    };
    const SCase cases[] = {
        {":/Port/Port/PrimaryON_Normal.png", 20},      {":/Port/Port/PrimaryOFF_Normal.png", 20},
        {":/Port/Port/PrimaryDisable_Normal.png", 20}, {":/Port/Port/BackON_Normal.png", 20},
        {":/Port/Port/BackOFF_Normal.png", 20},        {":/Port/Port/BackERROR_Normal.png", 20},
        {":/Port/Port/BackDisable_Normal.png", 20},    {":/Port/Fiber/PrimaryON_Normal.png", 20},
        {":/Port/Fiber/PrimaryOFF_Normal.png", 20},    {":/Port/Fiber/BackON_Normal.png", 20},
        {":/Port/Fiber/BackOFF_Normal.png", 20},       {":/Port/RcvValid/Exist.png", 16},
        {":/Port/RcvValid/Nonexistent.png", 16},       {":/Port/Backup/Back_Normal.png", 10},
    };
    for (const SCase& c : cases) {
        const QImage image(c.path);
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.path;
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GE(drawn, c.size * 2) << c.path;
    }
    for (const char* funnel :
         {":/Port/Menu/Menu_Normal.svg", ":/Port/Menu/Menu_Hover.svg",
          ":/Port/Menu/MenuERROR_Normal.svg", ":/Port/Menu/MenuERROR_Hover.svg"}) {
        QSvgRenderer svg{QString(funnel)};
        EXPECT_TRUE(svg.isValid()) << funnel;
        EXPECT_EQ(svg.defaultSize(), QSize(24, 24)) << funnel;
    }
    for (const char* branch :
         {":/TreeCtr/Expand/shrink_normal.svg", ":/TreeCtr/Expand/shrink_hover.svg",
          ":/TreeCtr/Expand/expand_normal.svg", ":/TreeCtr/Expand/expand_hover.svg"})
        EXPECT_TRUE(QSvgRenderer(QString(branch)).isValid()) << branch;
}

// A connected port row draws its green state picture at the left of the
// state column; an unconnected one its grey picture, no green.
TEST_F(SenderTree, PortRowsDrawTheirStatePictures) {
    receiver.cards = {{{0, 1}, 3}};
    sender.connectedPorts = {1};
    tree->UpdateData();
    tree->resize(1000, 400);
    tree->show();
    tree->expandAll();
    QCoreApplication::processEvents();
    const QImage shot = tree->viewport()->grab().toImage();
    auto green = [&](int child) {
        const QRect cell = tree->visualRect(Model()->index(child, 4, Row(0)));
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.left() + 40 && x <= cell.right(); ++x)
                n += (shot.pixel(x, y) & 0xFFFFFF) == (qRgb(46, 190, 100) & 0xFFFFFFu);
        return n;
    };
    EXPECT_GE(green(1), 20) << "port 2 connected";
    EXPECT_EQ(green(0), 0) << "port 1 not";
}

TEST_F(SenderTree, RemarksInsteadOfChildRows) {
    sender.toFiber = {0};
    sender.mixed = {1};
    tree->UpdateData();
    EXPECT_EQ(Text(Row(0), 4), T("光纤收发器模式"));
    EXPECT_EQ(Model()->rowCount(Row(0)), 0);
    EXPECT_EQ(Text(Row(1), 4), T("检测到不同类型的输出子板"));
    EXPECT_EQ(Model()->rowCount(Row(1)), 0);
}

TEST_F(SenderTree, FibreRowsAndTheirPorts) {
    // Type 35: four fibres of ten ports; fibre 1 carries the ports 20-29.
    sender.type = 35;
    sender.ports = 40;
    sender.fibres = 4;
    sender.connectedFibres = {1};
    receiver.cards = {{{0, 25}, 2}, {{0, 12}, 7}};
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 4);
    const QModelIndex fibre1 = Row(0, 1);
    EXPECT_EQ(Text(fibre1), T("光口 %1 (%2-%3)").arg(2).arg(11).arg(20));
    EXPECT_EQ(State(fibre1).nPrimaryRcvCount, 2);
    EXPECT_EQ(State(fibre1).strPrimaryIcon, "/Fiber/PrimaryON");
    EXPECT_EQ(State(Row(0, 0)).strPrimaryIcon, "/Fiber/PrimaryOFF");
    EXPECT_EQ(Model()->rowCount(fibre1), 10);
    EXPECT_EQ(Text(Model()->index(0, 0, fibre1)), T("输出口 %1").arg(11));
}

TEST_F(SenderTree, FixedBackupPairsFibresAndMarksBackupPorts) {
    // Processor 0x2000B as a fibre-or-port sender with fixed backup: 2 x 2
    // fibres of 10 ports in the word, two paired rows.
    sender.processorV = true;
    sender.type = 0x2000B;
    sender.fibreOrPort = true;
    sender.fibres = 2;
    sender.ports = 20;
    sender.fixedBackup = true;
    sender.connectedFibres = {0, 3};
    // Port 0's backup is port 20: connected without own cards is on; port
    // 1's backup, port 21, carries cards: an error; port 2's is disabled.
    sender.connectedPorts = {20, 21, 22};
    sender.disabledPorts = {22};
    receiver.cards = {{{0, 21}, 4}, {{0, 22}, 1}};
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 2);
    EXPECT_EQ(Text(Row(0, 0)), T("光口 (主 %1 | 备 %2) (%3-%4)").arg(1).arg(1).arg(1).arg(10));
    EXPECT_EQ(State(Row(0, 0)).strPrimaryIcon, "/Fiber/PrimaryON");   // fibre 0
    EXPECT_EQ(State(Row(0, 0)).strBackupIcon, "/Fiber/BackOFF");      // fibre 2
    EXPECT_EQ(State(Row(0, 1)).strPrimaryIcon, "/Fiber/PrimaryOFF");  // fibre 1
    EXPECT_EQ(State(Row(0, 1)).strBackupIcon, "/Fiber/BackON");       // fibre 3
    const QModelIndex pair0 = Row(0, 0);
    ASSERT_EQ(Model()->rowCount(pair0), 10);
    auto port = [&](int k) { return State(Model()->index(k, 0, pair0)); };
    EXPECT_EQ(port(0).strBackupIcon, "/Port/BackON");
    EXPECT_EQ(port(1).strBackupIcon, "/Port/BackERROR");
    EXPECT_EQ(port(1).nBackupRcvCount, 4);
    EXPECT_EQ(port(2).strBackupIcon, "/Port/BackDisable");
    EXPECT_EQ(port(3).strBackupIcon, "/Port/BackOFF");
}

TEST_F(SenderTree, AddressColumnOfANetworkSet) {
    sender.starNet = true;
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    sender.curSet = QUuid::createUuid();
    GetRuntimeData()->UpdateSetIPArray(sender.curSet, {0x0201000Au, 0x0301000Au});
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(), 2);
    EXPECT_FALSE(tree->HeaderView()->isSectionHidden(1));
    const auto ip = Model()->index(0, 1).data().value<SSenderIPState>();
    EXPECT_EQ(ip.strIP, "10.0.1.2");
    EXPECT_TRUE(ip.bOnline);
    EXPECT_EQ(Model()->index(1, 1).data(Qt::ToolTipRole).toString(), "10.0.1.3");
    sender.starNet = false;
    tree->UpdateData();
    EXPECT_TRUE(tree->HeaderView()->isSectionHidden(1));
}

TEST_F(SenderTree, SelectionAndCollapsedFibresSurviveARebuild) {
    sender.type = 35;
    sender.ports = 40;
    sender.fibres = 4;
    tree->UpdateData();
    tree->expand(Row(0));
    tree->expand(Row(0, 2));
    tree->collapse(Row(0, 2));
    tree->expand(Row(0, 3));
    tree->setCurrentIndex(Model()->index(4, 0, Row(0, 3)));  // port 35
    const SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(sel.nodeType, EnPortNode);
    EXPECT_EQ(sel.nodeFiberIndex, 3);
    EXPECT_EQ(sel.nodePortIndex, 34);
    tree->setColumnWidth(0, 77);
    tree->UpdateData();
    EXPECT_TRUE(tree->isExpanded(Row(0)));
    EXPECT_FALSE(tree->isExpanded(Row(0, 2)));
    EXPECT_TRUE(tree->isExpanded(Row(0, 3)));
    EXPECT_EQ(tree->currentIndex(), Model()->index(4, 0, Row(0, 3)));
    EXPECT_EQ(tree->columnWidth(0), 77);
}

// The rebuilt tree keeps the user's sender and port by what they are, not
// by their row numbers: with sender 0 offline, sender 2 sits in row 1.
TEST_F(SenderTree, ChoiceSurvivesARebuildWhenAnOfflineSenderIsLeftOut) {
    AddSenders(3);
    sender.senderCount = 3;
    sender.offline = {0};
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(), 2);
    ASSERT_EQ(tree->Nodes()[1]->nSenderIndex, 2);
    for (const int child : {-1, 3}) {
        SCOPED_TRACE(child);
        tree->setCurrentIndex(Row(1, child));
        // The page makes the chosen sender the project's current one.
        GetProjectData()->SetCurrentSender(2);
        const SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
        ASSERT_EQ(sel.nodeSenderIndex, 2);
        tree->UpdateData();
        EXPECT_EQ(tree->currentIndex(), Row(1, child));
        EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSenderIndex, 2);
    }
}

TEST_F(SenderTree, EmptyTreeSignalsTheInvalidFirstRow) {
    sender.offline = {0, 1};
    int changes = 0;
    bool valid = true;
    QObject::connect(tree.get(), &CSenderInfoTreeView::currentIndexChanged, [&](QModelIndex index) {
        ++changes;
        valid = index.isValid();
    });
    tree->UpdateData();
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_GE(changes, 1);
    EXPECT_FALSE(valid);
}

TEST_F(SenderTree, HeaderWithoutFilterHasNoButton) {
    const auto& sections = tree->HeaderView()->Sections();
    ASSERT_EQ(sections.size(), 5);
    for (CReceiverHeaderSection* s : sections) EXPECT_FALSE(s->IsButtonVisible());
    EXPECT_EQ(sections[0]->Title(), T("名字"));
    EXPECT_TRUE(tree->HeaderView()->SetHeaderStr(4, "x"));
    EXPECT_FALSE(tree->HeaderView()->SetHeaderStr(5, "x"));
}

// The button sits 15 px right of the title's width; the title starts 10 px
// in; moving off the button stops the tip's timer; the separators stand at
// every section's right edge but the last one's.
TEST(HeaderSection, PlacesOfTitleButtonAndSeparators) {
    CReceiverHeaderView header(nullptr, true);
    CSenderDataModel model({"a", "b", "c", "d", "Cable", "f"}, nullptr);
    header.setModel(&model);
    header.resize(900, 32);
    CReceiverHeaderSection* cable = header.Sections().value(4);
    ASSERT_NE(cable, nullptr);
    cable->resize(150, 32);
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    cable->setPalette(dark);  // the white title shows against it
    const QImage img = cable->grab().toImage();
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    const int tw = QFontMetrics(font).boundingRect("Cable").width();
    EXPECT_EQ(cable->ButtonRect(), QRect(tw + 15, 7, 18, 18));
    int left = -1;
    for (int x = 0; x < img.width() && left < 0; ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) > 0 && qRed(img.pixel(x, y)) > 128) {
                left = x;
                break;
            }
    EXPECT_GE(left, 10) << "the title starts 10 px in";
    EXPECT_LE(left, 12);

    const QPoint on = cable->ButtonRect().center();
    QMouseEvent in(QEvent::MouseMove, on, cable->mapToGlobal(on), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(cable, &in);
    EXPECT_TRUE(cable->HoverTimer()->isActive());
    EXPECT_EQ(cable->IconPath(), ":/Port/Menu/Menu_Hover.svg");
    const QPoint off(2, 2);
    QMouseEvent out(QEvent::MouseMove, off, cable->mapToGlobal(off), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(cable, &out);
    EXPECT_FALSE(cable->HoverTimer()->isActive());
    EXPECT_EQ(cable->IconPath(), ":/Port/Menu/Menu_Normal.svg");

    QWidget holder;
    holder.resize(900, 32);
    CReceiverHeaderView shown(&holder, false);
    CSenderDataModel two({"a", "b"}, nullptr);
    shown.setModel(&two);
    shown.setGeometry(0, 0, 900, 32);
    shown.resizeSection(0, 300);
    holder.show();
    QCoreApplication::processEvents();
    const QImage bar = shown.grab().toImage();
    EXPECT_EQ(QColor(bar.pixel(299, 16)), QColor(90, 90, 90)) << "section 0's right edge";
    EXPECT_EQ(QColor(bar.pixel(298, 16)), QColor(0, 0, 0));
    EXPECT_NE(QColor(bar.pixel(899, 16)), QColor(90, 90, 90)) << "none after the last";
}

// The tip shows on the fourth tick of the 200 ms timer the cursor rests on
// the button, and reads the state the click would switch to.
TEST(HeaderSection, TipAfterFourTicksOnTheButton) {
    CReceiverHeaderView header(nullptr, true);
    CSenderDataModel model({"a", "b", "c", "d", "e", "f"}, nullptr);
    header.setModel(&model);
    CReceiverHeaderSection* cable = header.Sections().value(4);
    ASSERT_NE(cable, nullptr);
    cable->resize(150, 32);
    cable->show();
    cable->grab();
    QCursor::setPos(cable->mapToGlobal(cable->ButtonRect().center()));
    if (!cable->ButtonRect().contains(cable->mapFromGlobal(QCursor::pos())))
        GTEST_SKIP() << "the platform does not move the cursor";
    EXPECT_EQ(cable->HoverTimer()->interval(), 200);
    QToolTip::hideText();
    for (int tick = 1; tick <= 3; ++tick) {
        QMetaObject::invokeMethod(cable->HoverTimer(), "timeout", Qt::DirectConnection);
        EXPECT_FALSE(QToolTip::isVisible()) << tick;
    }
    QMetaObject::invokeMethod(cable->HoverTimer(), "timeout", Qt::DirectConnection);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              QCoreApplication::translate("CReceiverHeaderSection", "仅显示不合格"));
    QToolTip::hideText();
}

TEST(HeaderSection, TwoClicksOnTheButtonEmitOnThenOff) {
    CReceiverHeaderView header(nullptr, true);
    CSenderDataModel model({"a", "b", "c", "d", "e", "f"}, nullptr);
    header.setModel(&model);
    header.resize(900, 32);
    QList<bool> emitted;
    QObject::connect(&header, &CReceiverHeaderView::setShowAllView,
                     [&emitted](bool on) { emitted << on; });
    CReceiverHeaderSection* cable = header.Sections().value(4);
    ASSERT_NE(cable, nullptr);
    for (int i = 0; i < header.Sections().size(); ++i)
        EXPECT_EQ(header.Sections()[i]->IsButtonVisible(), i == 4) << i;
    cable->resize(150, 32);
    cable->grab();
    const QRect button = cable->ButtonRect();
    EXPECT_EQ(button.size(), QSize(18, 18));
    EXPECT_EQ(button.top(), 7);
    auto click = [cable](QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, cable->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cable, &press);
    };
    click(button.center());
    EXPECT_EQ(cable->IconPath(), ":/Port/Menu/MenuERROR_Hover.svg");
    click(button.center());
    click(button.bottomRight() + QPoint(2, 0));
    EXPECT_EQ(emitted, (QList<bool>{true, false}));
    // Each widget is 6 px narrower than its section.
    header.resizeSection(1, 200);
    EXPECT_EQ(header.Sections()[1]->width(), 194);
}

// The main and backup fibre of each paired row, by model: block k of ten
// ports carries 2^k cards on its first port, so a count names its block.
TEST_F(SenderTree, FixedBackupPairsOfEachModel) {
    for (int k = 0; k < 12; ++k) receiver.cards[{0, 10 * k}] = 1 << k;
    sender.fixedBackup = true;
    struct SCase {
        bool processorV;
        uint32_t type;
        bool fibreOrPort;
        bool x4;
        std::vector<std::pair<int, int>> pairs;  // main and backup fibre per row
    } cases[] = {
        {false, 59, false, false, {{0, 2}, {1, 3}}},
        {false, 68, false, false, {{0, 2}, {1, 3}}},
        // 4 fibres doubled to 8 by fixed backup: four rows.
        {true, 0x20002, true, true, {{0, 2}, {1, 3}, {4, 6}, {5, 7}}},
        {true, 0x20002, true, false, {{0, 8}, {1, 9}, {2, 10}, {3, 11}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(QString("type %1 x4 %2").arg(c.type, 0, 16).arg(c.x4).toStdString());
        sender.processorV = c.processorV;
        sender.type = c.type;
        sender.fibreOrPort = c.fibreOrPort;
        sender.x4 = c.x4;
        sender.fibres = 4;
        sender.ports = 8;
        tree->UpdateData();
        ASSERT_EQ(Model()->rowCount(Row(0)), int(c.pairs.size()));
        for (int f = 0; f < int(c.pairs.size()); ++f) {
            EXPECT_EQ(State(Row(0, f)).nPrimaryRcvCount, 1 << c.pairs[f].first) << f;
            EXPECT_EQ(State(Row(0, f)).nBackupRcvCount, 1 << c.pairs[f].second) << f;
        }
        if (c.x4) {
            // On a four-fibre board port 21 of the third row is port 41,
            // backed up by port 61.
            const SFiberPortState port = State(Model()->index(0, 0, Row(0, 2)));
            EXPECT_EQ(port.nPrimaryRcvCount, 1 << 4);
            EXPECT_EQ(port.nBackupRcvCount, 1 << 6);
        }
    }
}

// Fibre rows of the models with their own names: the short third fibre of
// 0x2001F, the copy mode of 0x20017 and 0x2001C, and the port group.
// 0x2000B pairs fibres 0-2 and 1-3 and backs every later row up on fibre 0.
// Fixed-backup counts are taken as they come, while a single fibre's count
// never shows below 0.
TEST_F(SenderTree, FixedBackupPairsPastTheTable) {
    for (int k = 0; k < 8; ++k) receiver.cards[{0, 10 * k}] = 1 << k;
    sender.processorV = true;
    sender.fibreOrPort = true;
    sender.fixedBackup = true;
    sender.fibres = 4;  // doubled to 8 by fixed backup: four rows
    sender.ports = 40;
    struct {
        bool processorV;
        uint32_t type;
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        {true, 0x2000B, {{0, 2}, {1, 3}, {2, 0}, {3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        sender.processorV = c.processorV;
        sender.type = c.type;
        tree->UpdateData();
        ASSERT_EQ(Model()->rowCount(Row(0)), int(c.pairs.size()));
        for (int f = 0; f < int(c.pairs.size()); ++f) {
            EXPECT_EQ(State(Row(0, f)).nPrimaryRcvCount, 1 << c.pairs[f].first) << f;
            EXPECT_EQ(State(Row(0, f)).nBackupRcvCount, 1 << c.pairs[f].second) << f;
        }
    }

    receiver.cards = {{{0, 0}, -3}};
    sender.processorV = true;
    sender.type = 0x2000B;
    tree->UpdateData();
    EXPECT_EQ(State(Row(0, 0)).nPrimaryRcvCount, -3) << "fixed backup: not clamped";
    sender.fixedBackup = false;
    tree->UpdateData();
    ASSERT_GE(Model()->rowCount(Row(0)), 1);
    EXPECT_EQ(State(Row(0, 0)).nPrimaryRcvCount, 0);
}

// Only the first row of a 0x20017 or 0x2001C without fibre output is a group
// of ports; the copy name of 0x2001C follows its own fibre number.
TEST_F(SenderTree, PortGroupIsTheFirstRowOnly) {
    sender.processorV = true;
    CSender* s = GetProjectData()->GetSender(0);
    s->SetFiberout(false);
    sender.type = 0x2001C;
    sender.fibres = 4;
    sender.ports = 40;
    sender.fiberMode = 1;  // not copying
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 4);
    EXPECT_TRUE(State(Row(0, 0)).bPortGroup);
    EXPECT_EQ(Text(Row(0, 0)), T("输出口(%1-%2)").arg(1).arg(10));
    for (int f = 1; f < 4; ++f) {
        EXPECT_FALSE(State(Row(0, f)).bPortGroup) << f;
        EXPECT_EQ(Text(Row(0, f)),
                  T("光口 %1 (%2-%3)").arg(f + 1).arg(10 * f + 1).arg(10 * f + 10));
    }
    sender.fiberMode = 0;
    tree->UpdateData();
    EXPECT_EQ(Text(Row(0, 3)), T("光口%1(复制模式)").arg(4));
    EXPECT_EQ(Text(Row(0, 2)), T("光口 %1 (%2-%3)").arg(3).arg(21).arg(30));
}

TEST_F(SenderTree, FibreRowNamesOfTheSpecialModels) {
    sender.processorV = true;
    CSender* s = GetProjectData()->GetSender(0);
    // 0x2001F: 3 fibres of 10; the third carries ports 21 to 26 only.
    sender.type = 0x2001F;
    sender.fibres = 3;
    sender.ports = 30;
    s->SetFiberout(true);
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 3);
    EXPECT_EQ(Text(Row(0, 2)), T("光口 %1 (%2-%3)").arg(3).arg(21).arg(26));
    ASSERT_EQ(Model()->rowCount(Row(0, 2)), 6);
    EXPECT_EQ(Text(Model()->index(0, 0, Row(0, 2))), T("输出口 %1").arg(21));
    // 0x20017 without fibre output: the first row is a group of ten ports,
    // the second its copy.
    sender.type = 0x20017;
    sender.fibres = 2;
    sender.ports = 20;
    s->SetFiberout(false);
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 2);
    EXPECT_EQ(Text(Row(0, 0)), T("输出口(%1-%2)").arg(1).arg(10));
    EXPECT_EQ(Text(Row(0, 1)), T("光口%1(复制模式)").arg(2));
    // 0x2001C: fibres 2 and 4 copy.
    sender.type = 0x2001C;
    sender.fibres = 4;
    s->SetFiberout(true);
    tree->UpdateData();
    ASSERT_EQ(Model()->rowCount(Row(0)), 4);
    EXPECT_EQ(Text(Row(0, 0)), T("光口 %1 (%2-%3)").arg(1).arg(1).arg(5));
    EXPECT_EQ(Text(Row(0, 1)), T("光口%1(复制模式)").arg(2));
    EXPECT_EQ(Text(Row(0, 3)), T("光口%1(复制模式)").arg(4));
}

// The backup pairs' port icons under the sender's multi-port setting.
TEST_F(SenderTree, MultiPortSettingDecidesThePairsIcons) {
    sender.processorV = true;
    sender.type = 0x2000B;
    sender.fibreOrPort = true;
    sender.fibres = 2;
    sender.ports = 20;
    sender.fixedBackup = true;
    // Ports 0 to 3 back up to 20 to 23: 20 connected without cards, 21
    // connected with cards, 23 not connected while its main port 3 is.
    sender.connectedPorts = {20, 21, 3};
    receiver.cards = {{{0, 21}, 4}};
    struct SCase {
        const char* name;
        int mainSender, backupSender;
        const char* primary[4];
        const char* backup[4];
    } cases[] = {
        {"main and backup",
         0,
         0,
         {"/Port/PrimaryOFF", "/Port/PrimaryOFF", "/Port/PrimaryOFF", "/Port/PrimaryOFF"},
         {"/Port/BackOFF", "/Port/BackOFF", "/Port/BackOFF", "/Port/BackOFF"}},
        {"backup",
         1,
         0,
         {"/Port/PrimaryOFF", "/Port/PrimaryOFF", "/Port/PrimaryOFF", "/Port/PrimaryOFF"},
         {"/Port/BackON", "/Port/BackERROR", "/Port/BackOFF", "/Port/BackERROR"}},
        {"main",
         0,
         1,
         {"/Port/PrimaryON", "/Port/PrimaryON", "/Port/PrimaryOFF", "/Port/PrimaryON"},
         {"/Port/BackOFF", "/Port/BackOFF", "/Port/BackOFF", "/Port/BackOFF"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        GetProjectData()->GetSender(0)->SetMultiNetPortInfo(true, c.mainSender, c.backupSender);
        tree->UpdateData();
        const QModelIndex pair = Row(0, 0);
        ASSERT_EQ(Model()->rowCount(pair), 10);
        for (int p = 0; p < 4; ++p) {
            const SFiberPortState state = State(Model()->index(p, 0, pair));
            EXPECT_EQ(state.strPrimaryIcon, c.primary[p]) << p;
            EXPECT_EQ(state.strBackupIcon, c.backup[p]) << p;
        }
    }
}

}  // namespace

namespace {

// Renders the viewport's strip from top to bottom as a repaint of that strip
// alone would.
QImage PaintStrip(QWidget* viewport, int top, int bottom) {
    QImage image(viewport->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // The strip lands where it sits in the viewport.
    viewport->render(&image, QPoint(0, top), QRegion(0, top, viewport->width(), bottom - top),
                     QWidget::DrawWindowBackground);
    return image;
}

}  // namespace

// Below the last row the grid goes on every 39 px, also when only a strip
// of the empty area is repainted.
TEST_F(SenderTree, RowGridBelowTheRowsSurvivesARepaintOfAStrip) {
    sender.offline = {0, 1};
    tree->UpdateData();
    tree->resize(300, 400);
    tree->show();
    QCoreApplication::processEvents();
    QWidget* viewport = tree->viewport();
    ASSERT_GE(viewport->height(), 234 + 39) << "room for the lines looked at";
    const QRgb line = 0xFF2D2D2Du;
    // The whole viewport: lines at 39, 78, ... ; none between.
    const QImage whole = PaintStrip(viewport, 0, viewport->height());
    EXPECT_EQ(whole.pixel(10, 39), line);
    EXPECT_EQ(whole.pixel(10, 78), line);
    EXPECT_NE(whole.pixel(10, 60), line);
    // A 40 px strip holding y = 234 still shows that line.
    const QImage strip = PaintStrip(viewport, 215, 255);
    EXPECT_EQ(strip.pixel(10, 234), line);
    EXPECT_NE(strip.pixel(10, 220), line);
}

// Both records are known to Qt by their names from the tree's start on.
TEST(SenderTreeTypes, RecordsAreRegisteredByName) {
    CSenderInfoTreeView tree(nullptr);
    // Looked up by name before anything asks by type.
    const int ip = QMetaType::type("SSenderIPState");
    const int state = QMetaType::type("SFiberPortState");
    EXPECT_NE(ip, int(QMetaType::UnknownType));
    EXPECT_NE(state, int(QMetaType::UnknownType));
    EXPECT_EQ(ip, qMetaTypeId<SSenderIPState>());
    EXPECT_EQ(state, qMetaTypeId<SFiberPortState>());
}

namespace {

// Opaque pixels of a picture found at (x, y) in a painted image.
int PictureMisses(const QImage& painted, const QString& path, int x, int y) {
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, misses = 0;
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px) {
            if (qAlpha(picture.pixel(px, py)) != 255) continue;
            ++opaque;
            misses += painted.pixel(x + px, y + py) != picture.pixel(px, py);
        }
    return opaque == 0 ? -1 : misses;
}

// Drawn pixels in the columns from left to right of a painted image.
int DrawnIn(const QImage& painted, int left, int right) {
    int n = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = left; x <= right; ++x) n += qAlpha(painted.pixel(x, y)) != 0;
    return n;
}

}  // namespace

// A port's state cell of 300 by 39 px: primary picture at 10, its count
// from 39, the separator at 78 (rows 10 to 28), backup picture at 98, its
// count from 127; pictures centred at (38 - 20 + 1) / 2 = 9. Then a
// sender's address and state cells.
TEST(SenderStateDelegate, PlacesOfPicturesCountsAndSeparator) {
    SSenderNode senderNode;
    SPortNode portNode;
    portNode.state.strPrimaryIcon = "/Port/PrimaryON";
    portNode.state.strBackupIcon = "/Port/BackERROR";
    portNode.state.nPrimaryRcvCount = 3;
    portNode.state.nBackupRcvCount = 5;
    CSenderDataModel model({"a", "b", "c", "d", "e"}, nullptr);
    auto* senderItem = new CSenderTreeItem(model.root());
    senderItem->SetNode(CSenderTreeItem::kSender, &senderNode);
    model.root()->addChild(senderItem);
    auto* portItem = new CSenderTreeItem(senderItem);
    portItem->SetNode(CSenderTreeItem::kPort, &portNode);
    senderItem->addChild(portItem);
    const QModelIndex cell = model.index(0, 4, model.index(0, 0));

    CSenderStateDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 39);
    option.state = QStyle::State_Enabled;
    QImage painted(300, 39, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        delegate.paint(&painter, option, cell);
    }
    EXPECT_EQ(PictureMisses(painted, ":/Port/Port/PrimaryON_Normal.png", 10, 9), 0);
    EXPECT_EQ(PictureMisses(painted, ":/Port/Port/BackERROR_Normal.png", 98, 9), 0);
    EXPECT_EQ(DrawnIn(painted, 30, 38), 0) << "between the primary picture and its count";
    EXPECT_GT(DrawnIn(painted, 39, 50), 0) << "the primary count";
    EXPECT_GT(qAlpha(painted.pixel(78, 10)), 0) << "separator top";
    EXPECT_GT(qAlpha(painted.pixel(78, 28)), 0) << "separator bottom";
    EXPECT_EQ(qAlpha(painted.pixel(78, 9)), 0);
    EXPECT_EQ(qAlpha(painted.pixel(78, 29)), 0);
    EXPECT_EQ(DrawnIn(painted, 118, 126), 0) << "between the backup picture and its count";
    EXPECT_GT(DrawnIn(painted, 127, 140), 0) << "the backup count";
    EXPECT_EQ(DrawnIn(painted, 141, 299), 0);

    // The sender's address cell: the 16 px online mark at 5, moved down to
    // (38 - 16 + 1) / 2 + 1 = 12, the address from 5 + 16 + 4 = 25 on; its
    // state cell's text from 10 on.
    senderNode.ipState.bOnline = true;
    senderNode.ipState.strIP = "10.0.1.2";
    senderNode.strState = "12";
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        delegate.paint(&painter, option, model.index(0, 1));
    }
    EXPECT_EQ(PictureMisses(painted, ":/Port/RcvValid/Exist.png", 5, 12), 0);
    EXPECT_EQ(DrawnIn(painted, 21, 24), 0);
    EXPECT_GT(DrawnIn(painted, 25, 40), 0) << "the address";
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        delegate.paint(&painter, option, model.index(0, 4));
    }
    EXPECT_EQ(DrawnIn(painted, 0, 9), 0);
    EXPECT_GT(DrawnIn(painted, 10, 25), 0) << "the state text";
}

// The first widths: with the address or the input column hidden the name
// and model columns take 290 and 120 px, with both shown 145 and 80; the
// address, input and state columns 150 each.
TEST_F(SenderTree, FirstWidthsFollowTheHiddenColumns) {
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network);
        sender.starNet = network;
        CSenderInfoTreeView view(nullptr);
        view.resize(1400, 400);
        view.show();
        view.UpdateData();
        ASSERT_FALSE(view.HeaderView()->isSectionHidden(3)) << "type 21 shows its input";
        EXPECT_EQ(view.HeaderView()->isSectionHidden(1), !network);
        EXPECT_EQ(view.columnWidth(0), network ? 145 : 290);
        EXPECT_EQ(view.columnWidth(2), network ? 80 : 120);
        EXPECT_EQ(view.columnWidth(1), network ? 150 : 0) << "a hidden column is 0 wide";
        EXPECT_EQ(view.columnWidth(3), 150);
        EXPECT_TRUE(view.HeaderView()->stretchLastSection());
    }
}

// The model's rules at its edges: rows and columns past the ends give no
// index, titles change only horizontally for the display role, and a state
// text is written only into a sender's column 4.
TEST_F(SenderTree, ModelEdges) {
    tree->UpdateData();
    CSenderDataModel* m = Model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_FALSE(m->index(2, 0).isValid());
    EXPECT_FALSE(m->index(0, 5).isValid());
    EXPECT_FALSE(m->index(-1, 0).isValid());
    EXPECT_TRUE(m->index(1, 4).isValid());
    EXPECT_EQ(m->rowCount(m->index(0, 1)), 0) << "only column 0 has children";
    EXPECT_EQ(m->columnCount(), 5);
    EXPECT_FALSE(m->parent(m->index(0, 0)).isValid());
    EXPECT_EQ(m->parent(Row(0, 2)), m->index(0, 0));
    EXPECT_FALSE(m->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    int titleSignals = 0;
    QObject::connect(m, &QAbstractItemModel::headerDataChanged, [&] { ++titleSignals; });
    EXPECT_FALSE(m->setHeaderData(2, Qt::Vertical, "x", Qt::DisplayRole));
    EXPECT_FALSE(m->setHeaderData(2, Qt::Horizontal, "x", Qt::EditRole));
    EXPECT_TRUE(m->setHeaderData(2, Qt::Horizontal, "x", Qt::DisplayRole));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "x");
    EXPECT_EQ(titleSignals, 0);

    EXPECT_TRUE(m->setData(m->index(0, 4), "busy", Qt::EditRole)) << "any role";
    EXPECT_EQ(tree->Nodes()[0]->strState, "busy");
    EXPECT_TRUE(m->setData(m->index(0, 2), "model", Qt::EditRole));
    EXPECT_NE(tree->Nodes()[0]->strModel, "model");
    EXPECT_TRUE(m->setData(Model()->index(0, 4, Row(0)), "port", Qt::EditRole));
    EXPECT_EQ(Model()->index(0, 4, Row(0)).data().value<SFiberPortState>().strPrimaryIcon,
              "/Port/PrimaryOFF");
    EXPECT_TRUE(m->setData(QModelIndex(), "root", Qt::EditRole));
    // Tool tips for the first three columns only; column 1 the address.
    EXPECT_EQ(m->index(0, 0).data(Qt::ToolTipRole).toString(), tree->Nodes()[0]->strName);
    EXPECT_FALSE(m->index(0, 4).data(Qt::ToolTipRole).isValid());
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsSelectable);
}
