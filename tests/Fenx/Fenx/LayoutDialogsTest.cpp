// The layout page's dialogs as a user opens them in demo mode: from the
// tree's and the canvas's context menus, the cabinet-type manager's buttons
// and menu, and the demo project dialog from the start page and the menu;
// each measured in both languages at both window sizes.
#include "WholeProgram.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "ChangeTileTypeDlg.h"
#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "CustomComboBox.h"
#include "CustomSwitchButton.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "HWParamReceiver.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ModuleDataLayout.h"
#include "MultiRcvCabinetSetDlg.h"
#include "NetPortAreaDlg.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProductDirectorySet.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveRcvParameterDlg.h"
#include "Sender.h"
#include "StartPage.h"
#include "Tile.h"
#include "TileSet.h"
#include "TileTypeManageDlg.h"
#include "TilesViewArea.h"

namespace {

using namespace wholeprogram;

constexpr int kDemoModel = 21;
const char* const kCabinet = "LayoutCabinet";
// The multi-receiver type the wizard makes of it.
const char* const kMultiCabinet = "LayoutMultiCabinet";
// A type whose card uses its own gamma table.
const char* const kCustomGammaCabinet = "LayoutCabinetOwnGamma";

// A button of `parent` by its text or tool tip, visible and enabled.
QAbstractButton* ButtonOf(QWidget* parent, const QString& text) {
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
            return b;
    return nullptr;
}

// While it lives, the page's menus answer with the entry of `path` (the
// first one built that has it), as a user's choice.
class CEntryChooser {
public:
    explicit CEntryChooser(const QStringList& path) {
        layout::SetMenuRunner([this, path](QMenu* menu, const QPoint&) -> QAction* {
            if (m_found) return nullptr;
            QAction* a = MenuPathEntry(menu, path);
            m_found = a != nullptr;
            if (!a) m_offered = MenuTexts(menu);
            return a;
        });
    }
    ~CEntryChooser() { layout::SetMenuRunner(nullptr); }
    CEntryChooser(const CEntryChooser&) = delete;
    CEntryChooser& operator=(const CEntryChooser&) = delete;
    bool Found() const { return m_found; }
    // The entries of the last menu that lacked it.
    QString Offered() const { return m_offered; }

private:
    bool m_found = false;
    QString m_offered;
};

// Lets every posted layout request and resize run.
void Settled() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Measures a window that shows.
void Measure(QWidget* w, const QString& name, QStringList& problems, QStringList& seen) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    seen << w->metaObject()->className();
    problems << Unfit(name, w);
}

// The wizard of a new multi-receiver type walked through: the library's
// type chosen, then for each arrangement of the cards the routing page
// (one topology applied) and the page of the type's data, each measured.
void WalkMultiReceiverWizard(QWidget* w, const QString& name, QStringList& problems) {
    auto* wizard = qobject_cast<CMultiRcvCabinetSetDlg*>(w);
    if (!wizard) return;
    QAction* type = MenuEntryAnywhere(wizard->ModelMenu(), kCabinet);
    if (!type) {
        problems << name + ": the library's type is not offered";
        return;
    }
    type->trigger();
    auto* next = ButtonOf(wizard, Tr("CMultiRcvCabinetSetDlg", "下一步"));
    auto* back = ButtonOf(wizard, Tr("CMultiRcvCabinetSetDlg", "上一步"));
    QMenu* arrangements = wizard->ArrangeButton()->menu();
    if (!next || !arrangements) {
        problems << name + ": no next button or arrangement menu";
        return;
    }
    for (QAction* arrangement : arrangements->actions()) {
        arrangement->trigger();
        Settled();
        problems << Unfit(name + " " + arrangement->text(), wizard);
        next->click();
        Settled();
        if (wizard->Step() != 1) {
            problems << name + " " + arrangement->text() + ": the routing page did not open";
            return;
        }
        // The routing page with the direction free, then fixed (its own
        // topology buttons), then free again.
        for (bool fixed : {false, true}) {
            if (wizard->IsFixedDirection() != fixed) {
                QTest::mouseClick(wizard->FixedSwitch(), Qt::LeftButton);
                Settled();
            }
            if (wizard->IsFixedDirection() != fixed) {
                problems << name + ": the fixed-direction switch did not switch";
                return;
            }
            problems << Unfit(
                name + " " + arrangement->text() + (fixed ? " fixed" : " free") + " routing",
                wizard);
        }
        QTest::mouseClick(wizard->FixedSwitch(), Qt::LeftButton);
        Settled();
        for (QToolButton* b : wizard->findChildren<QToolButton*>()) {
            if (wizard->RoutingOrder().size() > 0) break;
            if (b->isVisible() && b->isEnabled() && b != wizard->ClearButton()) b->click();
        }
        Settled();
        problems << Unfit(name + " " + arrangement->text() + " routed", wizard);
        next->click();
        Settled();
        if (wizard->Step() != 2) {
            problems << name + " " + arrangement->text() + ": the type's page did not open";
            return;
        }
        problems << Unfit(name + " " + arrangement->text() + " type data", wizard);
        back = back ? back : ButtonOf(wizard, Tr("CMultiRcvCabinetSetDlg", "上一步"));
        for (int step = 2; step > 0 && back; --step) back->click();
        Settled();
    }
}

// A user with two cabinet types in the library, a block of cabinets of
// each dragged onto the demo sender's first two ports (the first one
// current), and the layout page open.
class LayoutDialogs : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        // Cards of 128 x 128 pixels, as the user's type library keeps them.
        m_files << CProductDirectorySet::GetRootDir() + kMultiCabinet + ".rcvbp";
        for (const char* type : {kCabinet, kCustomGammaCabinet}) {
            m_files << CProductDirectorySet::GetRootDir() + type + ".rcvp";
            CHWParamReceiver p;
            p.m_general.SetMaxWidth(128);
            p.m_general.SetMaxHeight(128);
            p.m_general.SetUseModifiedGamma8bit(type == kCustomGammaCabinet);
            ASSERT_EQ(p.m_general.SaveToFile(m_files.last().toLocal8Bit().constData()), RC_OK);
        }
        GetRuntimeData()->GetProductDirectorySet()->LoadProductInfo();
        // No file window opens: the paths the dialogs ask for are left empty.
        layout::SetFileRunners(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); },
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
        ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
        m_window->resize(kSizes[0]);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        ASSERT_NE(Page(), nullptr);
        AddCabinetBlock(1, kCustomGammaCabinet, 600);
        AddCabinetBlock(0, kCabinet, 100);
    }
    void TearDown() override {
        layout::SetMenuRunner(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        for (const QString& file : m_files) QFile::remove(file);
        GetRuntimeData()->GetProductDirectorySet()->LoadProductInfo();
        WholeProgram::TearDown();
    }
    // The port's menu "Add cabinets", the type, then a drag on the canvas
    // that places and numbers a block of them.
    void AddCabinetBlock(int port, const char* type, int left) {
        ASSERT_TRUE(OpenTreeMenu(port, {Tr("CLayoutTreeWidget", "添加箱体"), type}));
        ASSERT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
        QWidget* vp = Canvas()->viewport();
        const QPoint press = Canvas()->mapFromScene(QPointF(left, 400));
        const QPoint to = Canvas()->mapFromScene(QPointF(left + 200, 330));
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, press);
        QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
        CTileSet* tiles = Tiles(port);
        ASSERT_GT(tiles->GetCount(), 1);
        for (int i = 0; i < tiles->GetCount(); ++i)
            ASSERT_TRUE(tiles->GetTile(i)->HasSetConnectIndex()) << i;
    }
    // The page's widgets, looked up each time: a language switch builds
    // some of them anew.
    CLayout* Page() const { return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg)); }
    CLayoutTreeWidget* Tree() const { return Page()->GetLayoutTreeDlg()->GetTreeWidget(); }
    CTilesViewArea* Canvas() const { return Page()->GetConnectionViewDlg()->GetViewArea(); }
    CTileSet* Tiles(int port = 0) const {
        return GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
    }
    // The entry of `path` chosen from the item's context menu; false when
    // the menu lacked it.
    bool OpenTreeMenu(int port, const QStringList& path) {
        QStringList problems, seen;
        MeasureEntry(path, TreeMenu(port), "setup", problems, seen);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return problems.isEmpty();
    }
    // Measures the windows the entry of `path` opens from the menu `open`
    // builds, and hands each to `inside` while it shows.
    void OpenEntry(const QStringList& path, const std::function<void()>& open, const QString& at,
                   QStringList& problems, QStringList& seen,
                   const std::function<void(QWidget*, const QString&)>& inside) {
        const QString where = at + " " + path.join(" > ");
        CEntryChooser chooser(path);
        fenxtest::WhileModal(open, [&](QWidget* w) {
            const QString name = where + " " + w->metaObject()->className();
            Measure(w, name, problems, seen);
            inside(w, name);
        });
        if (!chooser.Found()) problems << where + " not in the menu:\n" + chooser.Offered();
    }
    // Measures what the entry of `path` opens from the menu `open` builds.
    void MeasureEntry(const QStringList& path, const std::function<void()>& open, const QString& at,
                      QStringList& problems, QStringList& seen) {
        const QString where = at + " " + path.join(" > ");
        CEntryChooser chooser(path);
        MeasureWhatOpens(open, where, problems, seen);
        if (!chooser.Found()) problems << where + " not in the menu:\n" + chooser.Offered();
    }
    // The tree's item of the demo sender's port (-1: the sender), shown:
    // the tree is built anew after some commands, so it is looked up each
    // time.
    CProcessorTreeWidgetItem* TreeItem(int port) {
        CProcessorTreeWidgetItem* item =
            port < 0 ? Tree()->SenderItem(0) : Tree()->PortItem(0, port);
        if (!item) return nullptr;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        Tree()->scrollToItem(item);
        Settle();
        return item;
    }
    // A right click on the tree's item as a user makes it: the item selected
    // first, then its context menu.
    std::function<void()> TreeMenu(int port) {
        return [this, port] {
            CProcessorTreeWidgetItem* item = TreeItem(port);
            ASSERT_NE(item, nullptr);
            const QPoint at = Tree()->CellRect(item, 0).center();
            QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, Tree()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(Tree()->viewport(), &e);
        };
    }
    // A right click on the canvas at the scene point, after a left click
    // there when it selects a cabinet.
    std::function<void()> CanvasMenu(QPointF scene, bool select) {
        return [this, scene, select] {
            QWidget* vp = Canvas()->viewport();
            const QPoint at = Canvas()->mapFromScene(scene);
            if (select) {
                QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
                Settle();
            }
            QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, at);
            QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, at);
        };
    }
    QPointF FirstCabinetCentre() const {
        const CTile* t = Tiles()->GetTileByConnection(0);
        return QPointF(t->GetPosition()) + QPointF(t->GetWidth() / 2.0, t->GetHeight() / 2.0);
    }
    QStringList m_files;
};

void ExpectSeen(const QStringList& seen, std::initializer_list<const char*> dialogs) {
    for (const char* dialog : dialogs)
        EXPECT_TRUE(seen.contains(dialog))
            << dialog << " was not seen; seen: " << seen.join(' ').toStdString();
}

// The tree's menus: a port's fill colour, its cabinet information, its
// custom cabinet size and the save of its cabinets' parameters; the
// sender's cabinet information and save (with the type of its own gamma
// table chosen); a double click on the port's colour mark.
TEST_F(LayoutDialogs, TheTreeMenusDialogsFitInBothLanguages) {
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        const int port = 0, sender = -1;
        MeasureEntry(
            {Tr("CLayoutTreeWidget", "箱体填充色"), Tr("CLayoutTreeWidget", "当前输出口...")},
            TreeMenu(port), at + " port", problems, seen);
        MeasureEntry({Tr("CLayoutTreeWidget", "箱体信息...")}, TreeMenu(port), at + " port",
                     problems, seen);
        MeasureEntry({Tr("CLayoutTreeWidget", "添加箱体"), Tr("CLayoutTreeWidget", "自定义...")},
                     TreeMenu(port), at + " port", problems, seen);
        MeasureEntry(
            {Tr("CLayoutTreeWidget", "箱体参数"), Tr("CLayoutTreeWidget", "保存箱体参数") + "..."},
            TreeMenu(port), at + " port", problems, seen);
        MeasureEntry({Tr("CLayoutTreeWidget", "箱体信息...")}, TreeMenu(sender), at + " sender",
                     problems, seen);
        // The sender's save lists both types; the one with its own gamma
        // table says why its gamma cannot be set.
        OpenEntry(
            {Tr("CLayoutTreeWidget", "箱体参数"), Tr("CLayoutTreeWidget", "保存箱体参数") + "..."},
            TreeMenu(sender), at + " sender", problems, seen, [&](QWidget* w, const QString& name) {
                if (!qobject_cast<CSaveRcvParameterDlg*>(w)) return;
                QAction* own = nullptr;
                for (QMenu* m : w->findChildren<QMenu*>())
                    if (!own) own = MenuEntryAnywhere(m, kCustomGammaCabinet);
                if (!own) {
                    problems << name + ": the type with its own gamma table is not offered";
                    return;
                }
                own->trigger();
                Settle();
                const QString notice =
                    Tr("CSaveRcvParameterDlg", "当前型号使用了自定义伽马表，不能设置伽马值。");
                bool shown = false;
                for (QLabel* l : w->findChildren<QLabel*>())
                    shown = shown || (l->isVisible() && l->text() == notice);
                if (!shown) problems << name + ": no notice of the type's own gamma table";
                problems << Unfit(name + " own gamma table", w);
            });
        // The port's colour mark opens its fill colour too.
        MeasureWhatOpens(
            [&] {
                CProcessorTreeWidgetItem* item = TreeItem(port);
                ASSERT_NE(item, nullptr);
                const QPoint mark =
                    Tree()->CellRect(item, 0).topLeft() + LAYOUT_TREE_COLOUR_MARK.center();
                QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, mark);
            },
            at + " colour mark", problems, seen);
    });
    ExpectSeen(
        seen, {"CPortCabinetColorDlg", "CCabinetInfoDlg", "CSetTileWHDlg", "CSaveRcvParameterDlg"});
    EXPECT_GE(seen.count("CPortCabinetColorDlg"), 8) << "the colour mark opened no dialog";
    EXPECT_GE(seen.count("CCabinetInfoDlg"), 8) << "a sender's information did not open";
    EXPECT_GE(seen.count("CSaveRcvParameterDlg"), 8) << "a sender's save did not open";
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The port control areas from the side panel's settings button: one row per
// port the page shows, numbered from 1; a width typed into the first row
// and saved comes back when the dialog is opened again.
TEST_F(LayoutDialogs, ThePortAreasFromTheSidePanelShowEveryPortAndKeepASavedWidth) {
    CConnectionSidePanelDlg* panel = Page()->GetConnectionSidePanelDlg();
    QToolButton* settings = nullptr;
    for (QToolButton* b : panel->findChildren<QToolButton*>())
        if (b->isVisible() && b->styleSheet().contains("Setting/Normal.svg")) settings = b;
    ASSERT_NE(settings, nullptr);
    const int ports = CModuleDataLayout::m_instance->GetPortCount(0);
    ASSERT_GT(ports, 1);
    QString width;
    auto open = [&](const std::function<void(CNetPortAreaDlg*)>& inside) {
        int dialogs = 0;
        fenxtest::WhileModal([&] { QTest::mouseClick(settings, Qt::LeftButton); },
                             [&](QWidget* w) {
                                 auto* dlg = qobject_cast<CNetPortAreaDlg*>(w);
                                 if (!dlg) return;
                                 ++dialogs;
                                 inside(dlg);
                             });
        EXPECT_EQ(dialogs, 1);
    };
    open([&](CNetPortAreaDlg* dlg) {
        EXPECT_EQ(dlg->windowTitle(), Tr("CNetPortAreaDlg", "输出口控制区域"));
        QTableWidget* table = dlg->Table();
        ASSERT_EQ(table->rowCount(), ports);
        for (int r = 0; r < ports; ++r)
            EXPECT_EQ(table->item(r, 0)->text(), QString::number(r + 1));
        width = QString::number(table->item(0, 3)->text().toInt() == 320 ? 256 : 320);
        table->item(0, 3)->setText(width);
        QTest::mouseClick(dlg->SaveButton(), Qt::LeftButton);
    });
    open([&](CNetPortAreaDlg* dlg) {
        EXPECT_EQ(dlg->Table()->item(0, 3)->text(), width) << "the width the sender took";
        dlg->reject();
    });
}

// The canvas's menus: over nothing its background picture and canvas
// size; over a selected cabinet its fill colour, information, type change and the save
// of its parameters.
TEST_F(LayoutDialogs, TheCanvasMenusDialogsFitInBothLanguages) {
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        const char* c = "CTilesViewArea";
        const QPointF cabinet = FirstCabinetCentre();
        MeasureEntry({Tr(c, "背景图片设置") + "..."}, CanvasMenu(QPointF(20, 20), false),
                     at + " canvas", problems, seen);
        MeasureEntry({Tr(c, "画布大小设置...")}, CanvasMenu(QPointF(20, 20), false), at + " canvas",
                     problems, seen);
        MeasureEntry({Tr(c, "箱体填充色"), Tr(c, "当前输出口...")}, CanvasMenu(cabinet, true),
                     at + " cabinet", problems, seen);
        MeasureEntry({Tr(c, "箱体信息") + "..."}, CanvasMenu(cabinet, true), at + " cabinet",
                     problems, seen);
        // The change of type with the library's type chosen, and the type
        // manager its menu opens.
        OpenEntry({Tr(c, "箱体参数"), Tr(c, "更改箱体类型") + "..."}, CanvasMenu(cabinet, true),
                  at + " cabinet", problems, seen, [&](QWidget* w, const QString& name) {
                      if (!qobject_cast<CChangeTileTypeDlg*>(w)) return;
                      QMenu* types = nullptr;
                      for (QMenu* m : w->findChildren<QMenu*>())
                          if (MenuEntryAnywhere(m, kCabinet)) types = m;
                      QAction* type = MenuEntryAnywhere(types, kCabinet);
                      if (!type) {
                          problems << name + ": the library's type is not offered";
                          return;
                      }
                      type->trigger();
                      Settle();
                      problems << Unfit(name + " with the type chosen", w);
                      QAction* manage =
                          MenuEntryAnywhere(types, Tr("CChangeTileTypeDlg", "型号管理..."));
                      if (!manage) {
                          problems << name + ": no entry for the type manager";
                          return;
                      }
                      MeasureWhatOpens([&] { manage->trigger(); }, name + " type manager", problems,
                                       seen);
                  });
        MeasureEntry({Tr(c, "箱体参数"), Tr(c, "保存箱体参数...")}, CanvasMenu(cabinet, true),
                     at + " cabinet", problems, seen);
    });
    ExpectSeen(seen,
               {"CBackgroundImageDlg", "CSetCanvasDlg", "CPortCabinetColorDlg", "CCabinetInfoDlg",
                "CChangeTileTypeDlg", "CTileTypeManageDlg", "CSaveRcvParameterDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The type manager's menu of the item with the text, opened by a right
// press through the window as a user's press comes (so that the buttons
// held are known), and its entry chosen; `inside` gets each window it opens.
void ItemEntry(CTileTypeManageDlg* dlg, const QString& text, const QString& entry,
               const QString& where, QStringList& problems,
               const std::function<void(QWidget*)>& inside) {
    QTreeWidget* tree = dlg->Tree();
    tree->expandAll();
    Settled();
    const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchRecursive);
    if (items.isEmpty()) {
        problems << where + ": " + text + " is not in the manager";
        return;
    }
    const QPoint press = tree->viewport()->mapTo(dlg, tree->visualItemRect(items.first()).center());
    CEntryChooser chooser({entry});
    fenxtest::WhileModal(
        [&] {
            QTest::mousePress(dlg->windowHandle(), Qt::RightButton, Qt::NoModifier, press);
            QTest::mouseRelease(dlg->windowHandle(), Qt::RightButton, Qt::NoModifier, press);
        },
        inside);
    if (!chooser.Found())
        problems << where + ": the menu of " + text + " has no " + entry + ":\n" +
                        chooser.Offered();
}

// The gamma editor: its reset menu's custom entry (the gamma value) and
// separate curves for red, green and blue.
void LookThroughGammaEditor(QWidget* g, const QString& name, QStringList& problems,
                            QStringList& seen) {
    QPushButton* reset = nullptr;
    for (QPushButton* b : g->findChildren<QPushButton*>())
        if (b->text() == Tr("CGammaAdjDlg", "重置曲线") && b->menu()) reset = b;
    QAction* custom =
        reset ? MenuPathEntry(reset->menu(), {Tr("CGammaAdjDlg", "自定义...")}) : nullptr;
    if (!custom) {
        problems << name + ": no custom entry in the reset menu";
        return;
    }
    MeasureWhatOpens([&] { custom->trigger(); }, name + " custom gamma", problems, seen);
    QAbstractButton* separate = ButtonOf(g, "R/G/B");
    if (!separate) {
        problems << name + ": no choice of separate curves";
        return;
    }
    separate->click();
    Settled();
    problems << Unfit(name + " R/G/B", g);
}

// A multi-receiver type of two cards across made through the wizard.
void MakeMultiReceiverType(QWidget* w, const QString& name, QStringList& problems) {
    auto* wizard = qobject_cast<CMultiRcvCabinetSetDlg*>(w);
    if (!wizard) return;
    QAction* type = MenuEntryAnywhere(wizard->ModelMenu(), kCabinet);
    QMenu* arrangements = wizard->ArrangeButton()->menu();
    if (!type || !arrangements || arrangements->actions().isEmpty()) {
        problems << name + ": no type or arrangement to make a multi-receiver type of";
        return;
    }
    type->trigger();
    arrangements->actions().first()->trigger();
    wizard->NextButton()->click();
    wizard->NextButton()->click();
    wizard->NameEdit()->setText(kMultiCabinet);
    wizard->NextButton()->click();
    if (wizard->GetFilePath().isEmpty())
        problems << name + ": the multi-receiver type was not made";
}

// The wizard editing a type: each of its pages measured.
void WalkEditingWizard(QWidget* w, const QString& name, QStringList& problems) {
    auto* wizard = qobject_cast<CMultiRcvCabinetSetDlg*>(w);
    if (!wizard) return;
    for (int step = 1; step <= 2; ++step) {
        wizard->NextButton()->click();
        Settled();
        if (wizard->Step() != step) {
            problems << name + QString(": page %1 did not open").arg(step + 1);
            return;
        }
        problems << Unfit(name + QString(" page %1").arg(step + 1), wizard);
    }
}

// The cabinet-type manager from the tool bar: its button for a new
// multi-receiver type (the wizard, walked through and, the first time,
// finished), the menu entry that edits that type, and its single type's
// menu entry for the gamma curves, whose reset menu's custom entry asks for
// the gamma value.
TEST_F(LayoutDialogs, TheTypeManagersDialogsFitInBothLanguages) {
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        QAbstractButton* manage = ButtonOf(Page(), Tr("CToolBarDlg", "型号管理"));
        ASSERT_NE(manage, nullptr);
        const QString where = at + " type manager";
        auto look = [&](QWidget* w) {
            const QString name = where + " " + w->metaObject()->className();
            Measure(w, name, problems, seen);
            return name;
        };
        fenxtest::WhileModal(
            [&] { manage->click(); },
            [&](QWidget* w) {
                look(w);
                auto* dlg = qobject_cast<CTileTypeManageDlg*>(w);
                if (!dlg) return;
                QAbstractButton* multi =
                    ButtonOf(dlg, Tr("CTileTypeManageDlg", "新建一箱多卡箱体型号"));
                if (!multi) {
                    problems << where + ": no button for a new multi-receiver type";
                    return;
                }
                fenxtest::WhileModal([&] { multi->click(); },
                                     [&](QWidget* wizard) {
                                         WalkMultiReceiverWizard(wizard, look(wizard), problems);
                                     });
                if (dlg->Tree()->findItems(kMultiCabinet, Qt::MatchRecursive).isEmpty()) {
                    fenxtest::WhileModal([&] { multi->click(); },
                                         [&](QWidget* wizard) {
                                             MakeMultiReceiverType(wizard, look(wizard) + " made",
                                                                   problems);
                                         });
                }
                ItemEntry(dlg, kMultiCabinet, Tr("CTileTypeManageDlg", "一箱多卡型号编辑"), where,
                          problems, [&](QWidget* wizard) {
                              WalkEditingWizard(wizard, look(wizard) + " editing", problems);
                          });
                ItemEntry(dlg, kCabinet, Tr("CTileTypeManageDlg", "Gamma调整"), where, problems,
                          [&](QWidget* g) { LookThroughGammaEditor(g, look(g), problems, seen); });
            });
    });
    ExpectSeen(seen,
               {"CTileTypeManageDlg", "CMultiRcvCabinetSetDlg", "CGammaAdjDlg", "CGammaValueDlg"});
    // Four walks, the type made once, four edits.
    EXPECT_EQ(seen.count("CMultiRcvCabinetSetDlg"), 9) << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The demo project as it starts, unchanged: no question of saving it.
class LayoutDialogsPlainDemo : public WholeProgram {
protected:
    void TearDown() override {
        feedstage::SetMenuRunner(nullptr);
        WholeProgram::TearDown();
    }
};

// The background picture from the video-source page's canvas too: its menu
// over no layer.
TEST_F(LayoutDialogsPlainDemo, TheVideoSourceCanvasBackgroundPictureFits) {
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        CFeedstageLayerView* view = nullptr;
        for (CFeedstageLayerView* v : m_window->findChildren<CFeedstageLayerView*>())
            if (v->isVisible()) view = v;
        ASSERT_NE(view, nullptr);
        // A point of the canvas over no layer (layers are user items).
        QPoint empty(-1, -1);
        const QRect inside = view->viewport()->rect().adjusted(2, 2, -2, -2);
        for (const QPoint& p :
             {inside.topLeft(), inside.bottomRight(), inside.topRight(), inside.bottomLeft()}) {
            bool layer = false;
            for (QGraphicsItem* item : view->items(p))
                layer = layer || item->type() == QGraphicsItem::UserType + 4;
            if (!layer) empty = p;
        }
        ASSERT_NE(empty, QPoint(-1, -1)) << at.toStdString() << ": layers cover the canvas";
        const QString entry = Tr("CFeedstageLayerView", "背景图片设置...");
        bool found = false;
        feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* a = MenuPathEntry(menu, {entry});
            found = a != nullptr;
            return a;
        });
        MeasureWhatOpens(
            [&] {
                QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, empty);
                QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, empty);
            },
            at + " video-source canvas", problems, seen);
        feedstage::SetMenuRunner(nullptr);
        EXPECT_TRUE(found) << at.toStdString() << ": no " << entry.toStdString();
    });
    EXPECT_EQ(seen.count("CBackgroundImageDlg"), 4) << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The demo project dialog from the start page's button and from the menu's
// entry, cancelled: the demo project stays.
TEST_F(LayoutDialogsPlainDemo, TheDemoProjectDialogFitsInBothLanguagesAndCancelKeepsTheProject) {
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
        Settle();
        auto* start = m_window->findChild<CStartPage*>();
        ASSERT_NE(start, nullptr);
        QAbstractButton* demo = ButtonOf(start, Tr("CStartPage", "演示工程"));
        ASSERT_NE(demo, nullptr);
        MeasureWhatOpens([&] { demo->click(); }, at + " start page", problems, seen);
        QAction* entry = nullptr;
        for (QAction* menu : m_host->GetMenuArea()->GetMenuBar()->actions())
            for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
                if (a->text() == Tr("QMenuArea", "新建演示工程")) entry = a;
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        MeasureWhatOpens([&] { entry->trigger(); }, at + " menu", problems, seen);
        EXPECT_TRUE(GetProjectData()->GetDemoModeEnable()) << at.toStdString();
        EXPECT_EQ(GetProjectData()->GetDemoSenderType(), kDemoModel) << at.toStdString();
        EXPECT_EQ(GetProjectData()->GetSenderCount(), 1) << at.toStdString();
    });
    EXPECT_EQ(seen.count("CDemoProjectConfigDlg"), 8) << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
