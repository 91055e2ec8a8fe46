// The layout page and the dialogs its buttons and menus open, read in
// English: no Chinese text left and no text cut off by its control; and
// the same page without the translation still shows its Chinese texts.
#include <QApplication>
#include <QContextMenuEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "CabinetInfoDlg.h"
#include "ChangeTileTypeDlg.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomSpinBox.h"
#include "CustomLabel.h"
#include "InterfaceTexts.h"
#include "NetPortAreaDlg.h"
#include "PortCabinetColorDlg.h"
#include "SaveRcvParameterDlg.h"
#include "SenderViewSidePanelDlg.h"
#include "SetTileWHDlg.h"
#include "TileTypeManageDlg.h"
#include "ToolButton.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class LayoutLanguage : public CToolBarFixture {
protected:
    // The page with one sender of two ports holding cabinets, as a user
    // first sees it.
    void OpenWithCabinets() {
        CSender* s = Open(2, 0);
        AddTile(s, 0, 0, 0, 64, 64);
        AddTile(s, 0, 64, 0, 64, 64);
        page->RefreshWindow(0xFFFF, false, true);
        QApplication::processEvents();
    }
    void ExpectReadable(QWidget* root, const QString& name) {
        EXPECT_EQ(fenxtest::Unreadable(root), "") << name.toStdString();
        // The menus of tool buttons open with one click as well.
        for (QToolButton* b : root->findChildren<QToolButton*>()) {
            if (!b->isVisible() || !b->menu()) continue;
            for (const QString& e : Entries(b->menu()))
                EXPECT_FALSE(fenxtest::HasCjk(e)) << name.toStdString() << ": " << e.toStdString();
        }
    }
    // The entries of every menu opened while `open` runs, none picked.
    QStringList MenuTexts(const std::function<void()>& open) {
        menus.clear();
        AnswerMenus(QString());
        open();
        layout::SetMenuRunner(nullptr);
        QStringList all;
        for (const QStringList& m : menus) all << m;
        return all;
    }
    void RightClickTree(const std::function<QTreeWidgetItem*()>& find) {
        Tree()->UpdateTree();
        QTreeWidgetItem* item = find();
        Tree()->setCurrentItem(item);
        item->setSelected(true);
        Tree()->scrollToItem(item);
        const QPoint at = Tree()->visualItemRect(item).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Tree()->viewport(), &event);
    }
    void RightClickCanvas(QPointF at) {
        View()->UpdataFromTile(0x4000);
        const QPoint p = View()->mapFromScene(at);
        QMouseEvent move(QEvent::MouseMove, p, View()->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &move);
        QTest::mousePress(View()->viewport(), Qt::RightButton, {}, p);
        QTest::mouseRelease(View()->viewport(), Qt::RightButton, {}, p);
    }  // The side panel's sections a first look does not show: the rotation frame
    // and the backup section of a port backup and of a sender backup, each
    // control inside its parent and no text cut off, in either language.
    void ExpectSidePanelSectionsReadable(bool english) {
        CSender* a = SenderAt(0);
        CSender* b = AddSender(2);
        for (int j = 0; j < 2; ++j) ASSERT_TRUE(b->GetPort(j)->SetBeBackupDest(a->GetId(), j));
        ASSERT_TRUE(a->GetPort(1)->SetBeBackupDest(a->GetId(), 0));
        CConnectionSidePanelDlg* panel = page->GetConnectionSidePanelDlg();
        a->GetPort(0)->m_portProject.GetTileSet()->SelectAll(kPage);
        const struct {
            const char* name;
            int sender, port;
            EnSpecialOpType mode;
        } states[] = {{"rotation", 0, 0, eSot_Rotate},
                      {"port backup", 0, 1, eSot_Normal},
                      {"sender backup", 1, 0, eSot_Normal}};
        for (const auto& st : states) {
            SCOPED_TRACE(st.name);
            GetRuntimeData()->SetSpecialOpType(st.mode);
            SNodeSelect node;
            node.nodeType = EnPortNode;
            node.nodeSenderIndex = st.sender;
            node.nodePortIndex = st.port;
            GetRuntimeData()->SetCurSelectNode(node);
            Project().SetCurrentSender(st.sender);
            SenderAt(st.sender)->SetRecentPortIndex(st.port);
            panel->RefreshWindow(false);
            QApplication::processEvents();
            EXPECT_EQ(panel->AngleBox()->isVisibleTo(panel), st.mode == eSot_Rotate);
            EXPECT_EQ(panel->CancelBackupButton()->isVisibleTo(panel), st.mode != eSot_Rotate);
            if (english) {
                EXPECT_EQ(fenxtest::Unreadable(panel), "");
            }
            EXPECT_EQ(fenxtest::Describe(fenxtest::CutTexts(panel)), "");
            EXPECT_EQ(fenxtest::Describe(fenxtest::OutsideParents(panel)), "");
        }
        GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    }
};

TEST_F(LayoutLanguage, TheSidePanelsSectionsInEnglish) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    OpenWithCabinets();
    ExpectSidePanelSectionsReadable(true);
}

TEST_F(LayoutLanguage, TheSidePanelsSectionsInChinese) {
    OpenWithCabinets();
    ExpectSidePanelSectionsReadable(false);
}

TEST_F(LayoutLanguage, ThePageAndItsDialogsInEnglish) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    OpenWithCabinets();
    // The caption of a demo project ends in the demo mark.
    Project().SetDemoModeEnable(true);
    Bar()->RefreshWindow(false);
    EXPECT_TRUE(Bar()->SenderLabel()->text().endsWith(" (demo)"))
        << Bar()->SenderLabel()->text().toStdString();
    ExpectReadable(parent.get(), "the layout page of a demo project");
    // The tree offers its menus outside demo mode.
    Project().SetDemoModeEnable(false);
    Bar()->RefreshWindow(false);

    // Dialogs the page opens from its buttons, by a click while it runs.
    struct SClick {
        const char* name;
        std::function<void()> click;
    };
    const SClick clicks[] = {
        {"model library", [this] { QTest::mouseClick(Bar()->Button(0), Qt::LeftButton); }},
    };
    for (const SClick& c : clicks) {
        int opened = 0;
        fenxtest::WhileModal(c.click, [&](QWidget* dlg) {
            ++opened;
            ExpectReadable(dlg, c.name);
        });
        EXPECT_GE(opened, 1) << c.name;
    }

    // Message boxes of the tool bar's and side panel's buttons.
    QAbstractButton* asking[] = {Bar()->Button(8), page->GetConnectionSidePanelDlg()->SaveButton(),
                                 page->GetConnectionSidePanelDlg()->ReadBackButton()};
    for (QAbstractButton* b : asking) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(shown.isEmpty());
    for (const QString& text : shown) EXPECT_FALSE(fenxtest::HasCjk(text)) << text.toStdString();

    // The context menus of the tree's nodes and of the canvas.
    struct SMenu {
        const char* name;
        std::function<void()> open;
    };
    const SMenu contextMenus[] = {
        {"tree root", [this] { RightClickTree([this] { return Tree()->GetRootNode(); }); }},
        {"tree sender", [this] { RightClickTree([this] { return Tree()->SenderItem(0); }); }},
        {"tree port", [this] { RightClickTree([this] { return Tree()->PortItem(0, 0); }); }},
        {"canvas cabinet", [this] { RightClickCanvas(QPointF(32, 32)); }},
        {"empty canvas", [this] { RightClickCanvas(QPointF(500, 500)); }},
    };
    for (const SMenu& m : contextMenus) {
        const QStringList entries = MenuTexts(m.open);
        EXPECT_FALSE(entries.isEmpty()) << m.name;
        for (const QString& e : entries)
            EXPECT_FALSE(fenxtest::HasCjk(e)) << m.name << ": " << e.toStdString();
    }

    // The all-senders node shows the views of every sender.
    Click(Tree()->GetRootNode());
    page->RefreshWindow(0xFFFFFFFF, false, true);
    QApplication::processEvents();
    CSenderViewSidePanelDlg* views = page->GetSenderViewSidePanelDlg();
    ASSERT_FALSE(views->isHidden());
    for (int v = 0; v < 3; ++v) {
        QTest::mouseClick(views->GetRadioButton(v), Qt::LeftButton);
        page->RefreshWindow(0xFFFFFFFF, false, true);
        QApplication::processEvents();
        ExpectReadable(parent.get(), QString("the sender view %1").arg(v));
    }

    // Dialogs the canvas and tree menus open, built as those menus build them.
    struct SDialog {
        const char* name;
        std::function<QDialog*()> make;
    };
    SNetPortAreaData ports;
    ports.senderIndex = 0;
    ports.portCount = 2;
    const SDialog dialogs[] = {
        {"cabinet info", [] { return new CCabinetInfoDlg(0, nullptr); }},
        {"change cabinet type", [] { return new CChangeTileTypeDlg(nullptr); }},
        {"cabinet fill colour", [] { return new CPortCabinetColorDlg(nullptr); }},
        {"save cabinet parameters",
         [] { return new CSaveRcvParameterDlg(QString(), nullptr, enSendCurPort); }},
        {"custom cabinet size", [] { return new CSetTileWHDlg(nullptr); }},
        {"output port area", [&ports] { return new CNetPortAreaDlg(&ports, nullptr); }},
    };
    for (const SDialog& d : dialogs) {
        std::unique_ptr<QDialog> dlg(d.make());
        dlg->show();
        QApplication::processEvents();
        ExpectReadable(dlg.get(), d.name);
    }
}

// Without the translation the page keeps its Chinese source texts, also
// those read from tables of texts.
TEST_F(LayoutLanguage, WithoutTheTranslationThePageStaysChinese) {
    OpenWithCabinets();
    EXPECT_FALSE(fenxtest::ChineseTexts(parent.get()).empty());
    EXPECT_EQ(Bar()->Button(0)->toolTip(), QString::fromUtf8("型号管理"));
    EXPECT_EQ(page->GetConnectionSidePanelDlg()->ReadBackButton()->text(),
              QString::fromUtf8("回读连接关系"));
    const QStringList portMenu =
        MenuTexts([this] { RightClickTree([this] { return Tree()->PortItem(0, 0); }); });
    EXPECT_TRUE(portMenu.contains(QString::fromUtf8("输出口锁定")))
        << portMenu.join('|').toStdString();
    Click(Tree()->GetRootNode());
    page->RefreshWindow(0xFFFFFFFF, false, true);
    EXPECT_EQ(page->GetSenderViewSidePanelDlg()->GetRadioButton(0)->text(),
              QString::fromUtf8("概览视图"));
}

}  // namespace
