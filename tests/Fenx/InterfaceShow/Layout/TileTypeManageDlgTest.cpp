// The cabinet-type library: the tree built from the library folder, the
// enabling rules, new groups, the name-length limit and the entries to the
// gamma editor and the multi-receiver cabinet wizard.
#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include "CabinetFixture.h"
#include "ConstantData.h"
#include "GammaAdjDlg.h"
#include "MultiRcvCabinetSetDlg.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "TileTypeManageDlg.h"
#include "ToolButton.h"

namespace layouttest {
namespace {

// Tests that need types write the files first, then load the product set, then build the dialog,
// whose tree comes from what was loaded. A folder made on disk after that stays out of the tree.
class TileTypeManageDlgTest : public CCabinetFixture {
protected:
    QString Msg(const char* text) { return Tr("CTileTypeManageDlg", text); }
    // The tree as lines of "depth:type:text".
    static QStringList Shape(QTreeWidgetItem* item, int depth = 0) {
        // The item types are 0 for the root, 1 for a group, 2 for a type with one receiving card
        // and 3 for a type with several. A parent's line comes before those of its children: group
        // G under the root gives "1:1:G", a single-card type C in it "2:2:C".
        QStringList lines{QString("%1:%2:%3").arg(depth).arg(item->type()).arg(item->text(0))};
        for (int i = 0; i < item->childCount(); ++i) lines << Shape(item->child(i), depth + 1);
        return lines;
    }
    static QTreeWidgetItem* Find(QTreeWidget* tree, const QString& text) {
        return FindItem(tree, text);
    }
    // A right press on an item, answering the context menu with the entry
    // of the given text (none: the menu is only read).
    QStringList RightPress(CTileTypeManageDlg& dlg, QTreeWidgetItem* item, const QString& pick) {
        QStringList entries;
        // Stands in for the user at the open menu: it notes the entries in order and returns the
        // action to run, or null when no text matches, as if the menu was closed without a choice.
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                entries << a->text();
                if (a->text() == pick) chosen = a;
            }
            return chosen;
        });
        QTreeWidget* tree = dlg.Tree();
        // The press goes to a point on the screen, so the item has to be scrolled into view before
        // its rectangle is taken.
        tree->scrollToItem(item);
        // Through the window, so that the application knows the button held.
        const QPoint at = tree->viewport()->mapTo(&dlg, tree->visualItemRect(item).center());
        // windowHandle() is null until the window has been created, so callers show the dialog
        // before using this helper.
        QTest::mousePress(dlg.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(dlg.windowHandle(), Qt::RightButton, {}, at);
        // The runner refers to locals of this call, so it must not outlive it.
        layout::SetMenuRunner(nullptr);
        return entries;
    }
};

TEST_F(TileTypeManageDlgTest, AnEmptyLibraryShowsOnlyTheRoot) {
    CTileTypeManageDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(340, 410));
    EXPECT_EQ(dlg.windowTitle(), Msg("型号管理"));
    EXPECT_EQ(Shape(dlg.RootItem()), QStringList{"0:0:" + Msg("所有型号")});
    EXPECT_EQ(dlg.Tree()->currentItem(), dlg.RootItem());
    EXPECT_TRUE(dlg.Button(CTileTypeManageDlg::kButtonNewMulti)->isEnabled());
    EXPECT_TRUE(dlg.Button(CTileTypeManageDlg::kButtonNewGroup)->isEnabled());
    EXPECT_FALSE(dlg.Button(CTileTypeManageDlg::kButtonRename)->isEnabled());
    EXPECT_FALSE(dlg.Button(CTileTypeManageDlg::kButtonDelete)->isEnabled());
    EXPECT_FALSE(dlg.Button(CTileTypeManageDlg::kButtonClearAll)->isEnabled());
    EXPECT_EQ(CTileTypeManageDlg::Record(dlg.RootItem()).strPath, Library());
}

TEST_F(TileTypeManageDlgTest, TheTreeListsTypesBeforeGroupsByCaseSensitiveSuffix) {
    AddFile("B.rcvp", "b");
    AddFile("A.rcvbp", "a");
    AddFile("Upper.RCVP", "not a type");
    AddFile("G/C.rcvp", "c");
    AddFile("G/H/D.rcvp", "d");
    // Loaded with the library but deleted before the dialog is built: the tree must leave out a
    // type whose file is gone, so no line for it appears in the expected shape.
    const QString gone = AddFile("G/Gone.rcvp", "gone");
    // A file listed in rcv.cabinets is read as a cabinet of several cards, which makes A a node of
    // type 3 while B stays type 2.
    rcv.cabinets.insert(Library() + "A.rcvbp", SHwRcvInCabinetInfo());
    Set().LoadProductInfo();
    ASSERT_TRUE(QFile::remove(gone));
    // Set before the dialog exists, because the tree takes the open state of each group from its
    // folder object while it is built. G is the only folder at the top, so first() is G.
    Set().GetProductDirectory()->GetSubDirectory()->first()->SetExpand(true);
    CTileTypeManageDlg dlg;
    EXPECT_EQ(Shape(dlg.RootItem()), QStringList({"0:0:" + Msg("所有型号"), "1:3:A", "1:2:B",
                                                  "1:1:G", "2:2:C", "2:1:H", "3:2:D"}));
    EXPECT_TRUE(Find(dlg.Tree(), "G")->isExpanded());
    EXPECT_FALSE(Find(dlg.Tree(), "H")->isExpanded());
    // Selecting a type shows its file; a group shows nothing.
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "C"));
    EXPECT_EQ(dlg.PathField()->text(), Library() + "G/C.rcvp");
    EXPECT_FALSE(dlg.Button(CTileTypeManageDlg::kButtonNewMulti)->isEnabled());
    EXPECT_TRUE(dlg.Button(CTileTypeManageDlg::kButtonDelete)->isEnabled());
    const sTreeItem record = CTileTypeManageDlg::Record(Find(dlg.Tree(), "C"));
    // A record of a type carries the product and no directory. The product is known by the MD5 of
    // its file's content.
    ASSERT_NE(record.pProduct, nullptr);
    EXPECT_EQ(record.pDirectory, nullptr);
    EXPECT_EQ(record.pProduct->GetMd5(), CConstantData::GetMD5FromFile(Library() + "G/C.rcvp"));
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "H"));
    EXPECT_TRUE(dlg.PathField()->text().isEmpty());
    EXPECT_TRUE(dlg.Button(CTileTypeManageDlg::kButtonClearAll)->isEnabled());
    // Collapsing a group is remembered by its folder object.
    Find(dlg.Tree(), "G")->setExpanded(false);
    EXPECT_FALSE(Set().GetProductDirectory()->GetSubDirectory()->first()->IsExpand());
}

// Whether the icon's opaque pixels appear, as drawn, somewhere in the row.
bool IconInRow(const QImage& grab, const QRect& row, const QImage& icon) {
    // Tries each place where the whole icon fits into the row. QRect::bottom() is the last row
    // inside, hence the + 1: a row 20 high and an icon 16 high give 5 vertical positions, from top
    // to top + 4. The search stops 120 pixels from the row's left edge.
    for (int y = row.top(); y + icon.height() <= row.bottom() + 1; ++y) {
        for (int x = row.left(); x + icon.width() <= row.right() + 1 && x < row.left() + 120; ++x) {
            // "any" keeps an icon without a single opaque pixel from matching everywhere.
            bool match = true, any = false;
            for (int iy = 0; iy < icon.height() && match; ++iy)
                for (int ix = 0; ix < icon.width() && match; ++ix) {
                    const QRgb want = icon.pixel(ix, iy);
                    // Partly transparent pixels are blended with the background when drawn, so
                    // only fully opaque ones have a colour that can be compared.
                    if (qAlpha(want) != 255) continue;
                    any = true;
                    const QRgb got = grab.pixel(x + ix, y + iy);
                    // The three channel differences are added up: 9 + 10 + 10 = 29 still matches,
                    // 10 + 10 + 10 = 30 does not.
                    match = std::abs(qRed(got) - qRed(want)) +
                                std::abs(qGreen(got) - qGreen(want)) +
                                std::abs(qBlue(got) - qBlue(want)) <
                            30;
                }
            if (match && any) return true;
        }
    }
    return false;
}

TEST_F(TileTypeManageDlgTest, GrabShowsEachNodeWithTheIconOfItsKind) {
    AddFile("S.rcvp", "s");
    const QString multi = AddFile("M.rcvbp", "m");
    AddFile("G/T.rcvp", "t");
    rcv.cabinets.insert(multi, SHwRcvInCabinetInfo());
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    dlg.show();
    // T gets a row of its own only while its group is open.
    Find(dlg.Tree(), "G")->setExpanded(true);
    QApplication::processEvents();
    const QImage grab = dlg.Tree()->viewport()->grab().toImage();
    const int side = dlg.Tree()->style()->pixelMetric(QStyle::PM_SmallIconSize);
    auto icon = [&](const char* path) {
        return QIcon(path).pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage group = icon(":/Layout/TileTypeManage/Group/Group.svg");
    const QImage single = icon(":/Layout/TileTypeManage/Single/Single.svg");
    const QImage several = icon(":/Layout/TileTypeManage/Multi/Multi.svg");
    // Each row must show its own icon and must not show another kind's, so a comparison that is
    // too lenient fails the test as well.
    const struct {
        QString text;
        const QImage* kind;
        const QImage* other;
    } rows[] = {{Msg("所有型号"), &group, &single},
                {"M", &several, &single},
                {"S", &single, &several},
                {"G", &group, &several},
                {"T", &single, &group}};
    for (const auto& r : rows) {
        QTreeWidgetItem* item = Find(dlg.Tree(), r.text);
        ASSERT_NE(item, nullptr) << r.text.toStdString();
        const QRect row = dlg.Tree()->visualItemRect(item);
        EXPECT_TRUE(IconInRow(grab, row, *r.kind)) << r.text.toStdString();
        EXPECT_FALSE(IconInRow(grab, row, *r.other)) << r.text.toStdString();
        // The text is drawn right of the icon.
        int lit = 0;
        // Counts light pixels from 8 pixels past the icon's width onwards. At least 6 are needed,
        // so a few stray ones do not pass for text.
        for (int x = row.left() + side + 8; x < row.right(); ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                if (qRed(grab.pixel(x, y)) > 200 && qGreen(grab.pixel(x, y)) > 200) ++lit;
        EXPECT_GT(lit, 5) << r.text.toStdString();
    }
}

// The branch arrows are the library's own: a chevron pointing down before
// an open group, to the right before a closed one, in the arrows' grey.
TEST_F(TileTypeManageDlgTest, BranchArrowsShowOpenAndClosedGroups) {
    AddFile("G/T.rcvp", "t");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    dlg.show();
    // The root stays open while G is closed, so one grab holds both arrows.
    Find(dlg.Tree(), "G")->setExpanded(false);
    dlg.Tree()->clearSelection();
    // With nothing selected or current, no highlight colour gets into the strip that is measured.
    dlg.Tree()->setCurrentItem(nullptr);
    QApplication::processEvents();
    const QImage grab = dlg.Tree()->viewport()->grab().toImage();
    // The extent of the arrow-grey pixels (208, 208, 208) left of the item.
    auto arrow = [&](QTreeWidgetItem* item) {
        const QRect row = dlg.Tree()->visualItemRect(item);
        // Starts as a null rectangle. Uniting it with the first matching pixel gives just that
        // pixel, and each later one widens the extent; it stays empty if no arrow is drawn.
        QRect lit;
        // The arrow is looked for within one indentation step left of the item, cut off at the
        // viewport's edge.
        const int from = qMax(0, row.left() - dlg.Tree()->indentation());
        for (int x = from; x < row.left(); ++x)
            for (int y = row.top(); y <= row.bottom(); ++y) {
                const QRgb c = grab.pixel(x, y);
                if (qAbs(qRed(c) - 208) <= 4 && qAbs(qGreen(c) - 208) <= 4 &&
                    qAbs(qBlue(c) - 208) <= 4)
                    lit |= QRect(x, y, 1, 1);
            }
        return lit;
    };
    const QRect open = arrow(dlg.RootItem());
    const QRect closed = arrow(Find(dlg.Tree(), "G"));
    ASSERT_FALSE(open.isEmpty());
    ASSERT_FALSE(closed.isEmpty());
    // A chevron pointing down is wider than it is high; one pointing right is higher than it is
    // wide. The shape tells the direction without comparing images.
    EXPECT_GT(open.width(), open.height()) << "pointing down";
    EXPECT_GT(closed.height(), closed.width()) << "pointing right";
}

TEST_F(TileTypeManageDlgTest, NewGroupsTakeTheNextFreeName) {
    AddFile("G/T.rcvp", "t");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    QDir().mkpath(Library() + "G/新建型号组(1)");  // on disk, not in the library
    dlg.ActionSlots(0);
    dlg.ActionSlots(0);  // the new group is current: the next one goes inside it
    EXPECT_TRUE(QDir(Library() + "新建型号组").exists());
    EXPECT_TRUE(QDir(Library() + "新建型号组/新建型号组").exists());
    // Twice under the root: the second takes "(1)".
    dlg.AddGroupNode(dlg.RootItem());
    // The first ActionSlots(0) already made the plain name under the root, so the next free one
    // there is "(1)".
    EXPECT_TRUE(QDir(Library() + "新建型号组(1)").exists());
    EXPECT_EQ(dlg.Tree()->currentItem()->text(0), "新建型号组(1)");
    EXPECT_EQ(dlg.Tree()->currentItem()->parent(), dlg.RootItem());
    // With a type current the group lands beside it; (1) is taken on disk.
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "T"));
    // Without a parent given, the current item decides. T is a type, so its group G takes the new
    // folder.
    dlg.AddGroupNode(nullptr);
    EXPECT_TRUE(QDir(Library() + "G/新建型号组").exists());
    // The group just made has become current. Without selecting T again the next one would go
    // inside it instead of beside it.
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "T"));
    dlg.AddGroupNode(nullptr);
    // In G the plain name was taken by the call before and "(1)" by the folder made on disk, so
    // "(2)" is next. The tree below still shows no "(1)", since that folder was never loaded.
    EXPECT_TRUE(QDir(Library() + "G/新建型号组(2)").exists());
    QTreeWidgetItem* g = Find(dlg.Tree(), "G");
    QStringList children;
    for (int i = 0; i < g->childCount(); ++i) children << g->child(i)->text(0);
    EXPECT_EQ(children, QStringList({"T", "新建型号组", "新建型号组(2)"}));
    const sTreeItem record = CTileTypeManageDlg::Record(dlg.Tree()->currentItem());
    // A group's path ends with a slash and equals that of its folder object.
    EXPECT_EQ(record.strPath, Library() + "G/新建型号组(2)/");
    ASSERT_NE(record.pDirectory, nullptr);
    EXPECT_EQ(record.pDirectory->GetFileDirPath(), record.strPath);
}

TEST_F(TileTypeManageDlgTest, ItemNamesKeepWithinNinetySixBytes) {
    QLineEdit edit("start");
    CTileTypeManageDlg::LimitNameLength(&edit);
    edit.setText(QString(96, 'a'));
    EXPECT_EQ(edit.text(), QString(96, 'a'));
    // A text one byte too long is refused as a whole: the field returns to the 96 letters it held
    // before and does not keep the first 96 of the new ones.
    edit.setText(QString(97, 'b'));
    EXPECT_EQ(edit.text(), QString(96, 'a'));
}

TEST_F(TileTypeManageDlgTest, ContextMenuOpensTheGammaEditorOfAType) {
    AddFile("A.rcvp", "a");
    const QString multi = AddFile("M.rcvbp", "m");
    rcv.cabinets.insert(multi, SHwRcvInCabinetInfo());
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    dlg.show();
    const QStringList imports{Msg("按组导入箱体参数"), Msg("导入单个箱体参数")};
    // The root offers neither rename nor delete. Editing a cabinet of several cards is offered for
    // M, but not for the single-card A further down.
    EXPECT_EQ(RightPress(dlg, dlg.RootItem(), QString()),
              QStringList{Msg("新建型号组")} + imports + QStringList{Msg("导出...")});
    EXPECT_EQ(RightPress(dlg, Find(dlg.Tree(), "M"), QString()),
              imports + QStringList({Msg("Gamma调整"), Msg("重命名"), Msg("删除"),
                                     Msg("一箱多卡型号编辑"), Msg("导出...")}));
    QString opened;
    // Set before the menu is used, because the chosen entry opens the editor as a modal dialog and
    // RightPress returns only after it is closed. The handler checks the window and closes it
    // again.
    OnModal([&](QWidget* w) {
        opened = w->windowTitle();
        EXPECT_NE(qobject_cast<CGammaAdjDlg*>(w), nullptr);
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_EQ(
        RightPress(dlg, Find(dlg.Tree(), "A"), Msg("Gamma调整")),
        imports + QStringList({Msg("Gamma调整"), Msg("重命名"), Msg("删除"), Msg("导出...")}));
    EXPECT_TRUE(opened.endsWith("(A.rcvp)")) << opened.toStdString();
}

TEST_F(TileTypeManageDlgTest, TheWizardAddsAMultiReceiverTypeToTheGroup) {
    AddFile("G/S.rcvp", "single");
    Set().LoadProductInfo();
    // Makes the .rcvbp file that the wizard writes read as a cabinet of several cards, so the new
    // node gets type 3.
    rcv.rcvbpIsMulti = true;
    CTileTypeManageDlg dlg;
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "G"));
    OnModal([](QWidget* w) {
        auto* wizard = qobject_cast<CMultiRcvCabinetSetDlg*>(w);
        ASSERT_NE(wizard, nullptr);
        // The models lie one level down, in sub-menus. Triggering S picks the single-card type the
        // new cabinet is made of.
        for (QAction* a : wizard->ModelMenu()->actions())
            if (a->menu())
                for (QAction* b : a->menu()->actions())
                    if (b->text() == "S") b->trigger();
        // Two presses lead to the step where the name is entered; the third, after the name is
        // set, finishes the wizard and adds the type.
        wizard->ButtonClicked(8);
        wizard->ButtonClicked(8);
        wizard->NameEdit()->setText("Twin");
        wizard->ButtonClicked(8);
    });
    dlg.ActionSlots(3);
    EXPECT_TRUE(QFileInfo::exists(Library() + "G/Twin.rcvbp"));
    QTreeWidgetItem* twin = Find(dlg.Tree(), "Twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->type(), 3);
    EXPECT_EQ(twin->parent()->text(0), "G");
}

TEST_F(TileTypeManageDlgTest, ATypeInUseCannotBeEdited) {
    const QString multi = AddFile("M.rcvbp", "m");
    rcv.cabinets.insert(multi, SHwRcvInCabinetInfo());
    Set().LoadProductInfo();
    CSender* s = AddSender(2);
    // A cabinet refers to its type by the MD5 of the parameter file, so use is looked up by
    // content and not by path or name.
    AddTile(s, 1, 0, 0, 8, 8)->SetType(CConstantData::GetMD5FromFile(multi));
    EXPECT_TRUE(CTileTypeManageDlg::IsProductInUse(CConstantData::GetMD5FromFile(multi)));
    CTileTypeManageDlg dlg;
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), "M"));
    dlg.ModifyMutiRcvCabinet();
    EXPECT_EQ(shown, QStringList{Msg("产品类型正在被使用，不能编辑。")});
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

// A group holding no type, itself or below, offers no export; nor does the
// root of an empty library.
TEST_F(TileTypeManageDlgTest, AGroupWithoutTypesOffersNoExport) {
    // Neither folder holds a file, so the check has to look below Empty as well before it leaves
    // the export entry out.
    QDir().mkpath(Library() + "Empty/Inner");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    dlg.show();
    const QStringList entries{Msg("新建型号组"), Msg("按组导入箱体参数"), Msg("导入单个箱体参数")};
    EXPECT_EQ(RightPress(dlg, dlg.RootItem(), QString()), entries);
    EXPECT_EQ(RightPress(dlg, Find(dlg.Tree(), "Empty"), QString()),
              entries + QStringList({Msg("重命名"), Msg("删除")}));
}

}  // namespace
}  // namespace layouttest
