// The layout page's dialogs as a user opens them in demo mode: from the
// tree's and the canvas's context menus, the cabinet-type manager's buttons
// and menu, and the demo project dialog from the start page and the menu;
// each measured in both languages at both window sizes.
#include "WholeProgram.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include "ConnectionViewDlg.h"
#include "HWParamReceiver.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProductDirectorySet.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StartPage.h"
#include "Tile.h"
#include "TileSet.h"
#include "TilesViewArea.h"

namespace {

using namespace wholeprogram;

constexpr int kDemoModel = 21;
const char* const kCabinet = "LayoutCabinet";

// The entry of `menu` reached through the titles of `path`, its last item
// the entry's own text; null when one is missing or disabled.
QAction* Entry(QMenu* menu, const QStringList& path) {
    for (int i = 0; menu && i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && a->text() == path[i]) found = a;
        if (!found || !found->isEnabled()) return nullptr;
        if (i == path.size() - 1) return found->menu() ? nullptr : found;
        menu = found->menu();
    }
    return nullptr;
}

QString Texts(QMenu* menu, const QString& indent = QString()) {
    QString out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        out += indent + a->text() + (a->isEnabled() ? "" : " (off)") + "\n";
        if (a->menu()) out += Texts(a->menu(), indent + "  ");
    }
    return out;
}

// A user with one cabinet type in the library, a block of cabinets of it
// dragged onto the demo sender's first port, and the layout page open.
class LayoutDialogs : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        // A card of 128 x 128 pixels, as the user's type library keeps it.
        m_file = CProductDirectorySet::GetRootDir() + kCabinet + ".rcvp";
        CHWParamReceiver p;
        p.m_general.SetMaxWidth(128);
        p.m_general.SetMaxHeight(128);
        ASSERT_EQ(p.m_general.SaveToFile(m_file.toLocal8Bit().constData()), RC_OK);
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
        AddCabinetBlock();
    }
    void TearDown() override {
        layout::SetMenuRunner(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        QFile::remove(m_file);
        GetRuntimeData()->GetProductDirectorySet()->LoadProductInfo();
        WholeProgram::TearDown();
    }
    // The first port's menu "Add cabinets", the type, then a drag on the
    // canvas that places and numbers a block of them.
    void AddCabinetBlock() {
        ASSERT_TRUE(OpenTreeMenu(0, {Tr("CLayoutTreeWidget", "添加箱体"), kCabinet}));
        ASSERT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
        QWidget* vp = Canvas()->viewport();
        const QPoint press = Canvas()->mapFromScene(QPointF(100, 400));
        const QPoint to = Canvas()->mapFromScene(QPointF(300, 330));
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, press);
        QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
        CTileSet* tiles = Tiles();
        ASSERT_GT(tiles->GetCount(), 1);
        for (int i = 0; i < tiles->GetCount(); ++i)
            ASSERT_TRUE(tiles->GetTile(i)->HasSetConnectIndex()) << i;
    }
    // The page's widgets, looked up each time: a language switch builds
    // some of them anew.
    CLayout* Page() const { return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg)); }
    CLayoutTreeWidget* Tree() const { return Page()->GetLayoutTreeDlg()->GetTreeWidget(); }
    CTilesViewArea* Canvas() const { return Page()->GetConnectionViewDlg()->GetViewArea(); }
    CTileSet* Tiles() const {
        return GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    }
    // The entry of `path` chosen from the item's context menu; false when
    // the menu lacked it.
    bool OpenTreeMenu(int port, const QStringList& path) {
        QStringList problems, seen;
        MeasureEntry(path, TreeMenu(port), "setup", problems, seen);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return problems.isEmpty();
    }
    // Measures what the entry of `path` opens from the menu `open` builds.
    void MeasureEntry(const QStringList& path, const std::function<void()>& open, const QString& at,
                      QStringList& problems, QStringList& seen) {
        bool found = false;
        QString offered;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* a = Entry(menu, path);
            found = found || a;
            if (!a) offered = Texts(menu);
            return a;
        });
        MeasureWhatOpens(open, at + " " + path.join(" > "), problems, seen);
        layout::SetMenuRunner(nullptr);
        if (!found) problems << at + " " + path.join(" > ") + " not in the menu:\n" + offered;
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
    QString m_file;
};

void ExpectSeen(const QStringList& seen, std::initializer_list<const char*> dialogs) {
    for (const char* dialog : dialogs)
        EXPECT_TRUE(seen.contains(dialog))
            << dialog << " was not seen; seen: " << seen.join(' ').toStdString();
}

// The tree's menus: a port's fill colour, its cabinet information, its
// custom cabinet size and the save of its cabinets' parameters; the
// sender's cabinet information; a double click on the port's colour mark.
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
        MeasureEntry(
            {Tr("CLayoutTreeWidget", "箱体参数"), Tr("CLayoutTreeWidget", "保存箱体参数") + "..."},
            TreeMenu(sender), at + " sender", problems, seen);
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

// The canvas's menus: over nothing its background picture; over a
// selected cabinet its fill colour, information, type change and the save
// of its parameters.
TEST_F(LayoutDialogs, TheCanvasMenusDialogsFitInBothLanguages) {
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        const char* c = "CTilesViewArea";
        const QPointF cabinet = FirstCabinetCentre();
        MeasureEntry({Tr(c, "背景图片设置") + "..."}, CanvasMenu(QPointF(20, 20), false),
                     at + " canvas", problems, seen);
        MeasureEntry({Tr(c, "箱体填充色"), Tr(c, "当前输出口...")}, CanvasMenu(cabinet, true),
                     at + " cabinet", problems, seen);
        MeasureEntry({Tr(c, "箱体信息") + "..."}, CanvasMenu(cabinet, true), at + " cabinet",
                     problems, seen);
        MeasureEntry({Tr(c, "箱体参数"), Tr(c, "更改箱体类型") + "..."}, CanvasMenu(cabinet, true),
                     at + " cabinet", problems, seen);
        MeasureEntry({Tr(c, "箱体参数"), Tr(c, "保存箱体参数...")}, CanvasMenu(cabinet, true),
                     at + " cabinet", problems, seen);
    });
    ExpectSeen(seen, {"CBackgroundImageDlg", "CPortCabinetColorDlg", "CCabinetInfoDlg",
                      "CChangeTileTypeDlg", "CSaveRcvParameterDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
