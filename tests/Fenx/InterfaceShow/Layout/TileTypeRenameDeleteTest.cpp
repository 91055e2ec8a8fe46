// Rename and delete in the cabinet-type library: on disk and in the product
// directory, refusals by name and by use in the open project.
#include <QTreeWidget>
#include <sys/stat.h>
#include <unistd.h>

#include "CabinetFixture.h"
#include "ConstantData.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "TileTypeManageDlg.h"

namespace layouttest {
namespace {

// Drives the cabinet-type dialog through its action numbers and compares the disk, the tree's
// records and the product directory afterwards. Each case writes parameter files, loads the
// library and then builds the dialog, so a change made on disk later goes unseen by it. Action 4
// opens a rename of the current item, 5 deletes it and 6 clears the whole library. Message texts
// collect in shown, and answers supplies the replies to questions. A type counts as used once a
// cabinet of the open project carries the MD5 of its file.
class TileTypeRenameDeleteTest : public CCabinetFixture {
protected:
    QString Msg(const char* text) { return Tr("CTileTypeManageDlg", text); }
    static QTreeWidgetItem* Find(CTileTypeManageDlg& dlg, const QString& text) {
        return FindItem(dlg.Tree(), text);
    }
    // Renames an item as the editor would: open, type, end.
    void Rename(CTileTypeManageDlg& dlg, const QString& from, const QString& to) {
        QTreeWidgetItem* item = Find(dlg, from);
        // A fatal assertion leaves this helper alone, so the calling case still runs on to its own
        // checks.
        ASSERT_NE(item, nullptr) << from.toStdString();
        dlg.Tree()->setCurrentItem(item);
        // The action works on the current item, so the item has to be made current first.
        dlg.ActionSlots(4);
        // The cases check disk and messages right after this line, so the dialog has to handle the
        // changed text before setText returns.
        item->setText(0, to);
    }
    void UseType(const QString& path) {
        // The sender is made on first use and then shared, so several used types sit together on
        // its port 0.
        if (!sender0) sender0 = AddSender(1);
        // The link is the MD5 of the file's content: the file must exist by now, and two types
        // need different contents to be told apart.
        AddTile(sender0, 0, 0, 0, 4, 4)->SetType(CConstantData::GetMD5FromFile(path));
    }
    CSender* sender0 = nullptr;
};

TEST_F(TileTypeRenameDeleteTest, TypeNamesAreRefusedByCharacterSiblingAndLibrary) {
    const QString t1 = AddFile("A/T1.rcvp", "t1");
    AddFile("A/T4.rcvp", "t4");
    AddFile("B/T2.rcvp", "t2");
    // T3 exists in the other group with another extension, which leaves the name free for T1. T2
    // has T1's extension, so it is refused even from another group.
    AddFile("B/T3.rcvbp", "t3");
    // A sibling of another extension and a plain file of the folder.
    AddFile("A/T5.rcvbp", "t5");
    // Within the own folder a bare file without extension blocks the name too, as the row for X
    // shows.
    AddFile("A/X", "x");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // Every row renames T1, so the one row that succeeds has to stand last.
    const struct {
        const char* to;
        const char* message;  // null: refused silently
        bool renamed;
    } rows[] = {
        {"T/1", nullptr, false},
        {"T:1", nullptr, false},
        {"", nullptr, false},
        {"T2", "同名文件存在。", false},
        {"T4", "同名文件存在。", false},
        {"T5", "同名文件存在。", false},
        {"X", "同名文件存在。", false},
        {"T3", nullptr, true},
    };
    for (const auto& r : rows) {
        shown.clear();
        Rename(dlg, "T1", r.to);
        // A null message demands an empty list, so a refusal meant to be silent fails the row if
        // it shows anything.
        EXPECT_EQ(shown, r.message ? QStringList{Msg(r.message)} : QStringList()) << r.to;
        EXPECT_EQ(QFileInfo::exists(t1), !r.renamed) << r.to;
        if (!r.renamed) {
            // Rename has already put the new text into the item, so finding T1 proves that the
            // dialog set the old text back.
            EXPECT_NE(Find(dlg, "T1"), nullptr) << r.to;
        }
    }
    const QString renamed = Library() + "A/T3.rcvp";
    EXPECT_EQ(ReadFile(renamed), "t1");
    QTreeWidgetItem* item = Find(dlg, "T3");
    ASSERT_NE(item, nullptr);
    // The item's record and the product it points to hold the path separately, and both have to
    // follow the file.
    const sTreeItem record = CTileTypeManageDlg::Record(item);
    EXPECT_EQ(record.strPath, renamed);
    EXPECT_EQ(record.pProduct->GetParamPath(), renamed);
}

TEST_F(TileTypeRenameDeleteTest, RenamingAGroupMovesEverythingBelowIt) {
    AddFile("G/T.rcvp", "t");
    AddFile("G/H/U.rcvp", "u");
    // An empty folder is enough to block the group name K.
    QDir().mkpath(Library() + "K");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    Rename(dlg, "G", "K");
    EXPECT_EQ(shown, QStringList{Msg("同名文件夹存在。")});
    EXPECT_TRUE(QDir(Library() + "G").exists());
    shown.clear();
    Rename(dlg, "G", "N");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Library() + "N/H/U.rcvp"));
    // U lies two levels below the renamed folder, so its path changes only if the update descends
    // through H.
    const sTreeItem u = CTileTypeManageDlg::Record(Find(dlg, "U"));
    EXPECT_EQ(u.strPath, Library() + "N/H/U.rcvp");
    EXPECT_EQ(u.pProduct->GetParamPath(), Library() + "N/H/U.rcvp");
    const sTreeItem h = CTileTypeManageDlg::Record(Find(dlg, "H"));
    // Directory paths end with a slash, unlike the file paths above.
    EXPECT_EQ(h.pDirectory->GetFileDirPath(), Library() + "N/H/");
    EXPECT_EQ(CTileTypeManageDlg::Record(Find(dlg, "T")).pProduct->GetParamPath(),
              Library() + "N/T.rcvp");
}

// A name the file system refuses (here the file or folder went away under
// the dialog) is said so; the tree and the library keep the old name. Once
// nothing was shown and the tree kept the new name.
TEST_F(TileTypeRenameDeleteTest, ARenameTheFileSystemRefusesKeepsTheOldName) {
    const QString t1 = AddFile("A/T1.rcvp", "t1");
    AddFile("G/U.rcvp", "u");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // The file goes after the dialog has read the library. T9 is free by every name rule, so the
    // refusal can come from the disk alone.
    ASSERT_TRUE(QFile::remove(t1));
    Rename(dlg, "T1", "T9");
    EXPECT_EQ(shown, QStringList{Msg("重命名失败。")});
    QTreeWidgetItem* item = Find(dlg, "T1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Find(dlg, "T9"), nullptr);
    EXPECT_EQ(CTileTypeManageDlg::Record(item).strPath, t1);
    EXPECT_EQ(CTileTypeManageDlg::Record(item).pProduct->GetParamPath(), t1);
    // The lookup by file name takes the name without its extension and must still know the old
    // one.
    EXPECT_NE(Set().FindProductFromFileName("T1"), nullptr);
    EXPECT_EQ(Set().FindProductFromFileName("T9"), nullptr);

    shown.clear();
    ASSERT_TRUE(QDir(Library() + "G").removeRecursively());
    Rename(dlg, "G", "K");
    EXPECT_EQ(shown, QStringList{Msg("重命名失败。")});
    QTreeWidgetItem* group = Find(dlg, "G");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(CTileTypeManageDlg::Record(group).strPath, Library() + "G/");
    // A failed group rename must not have rewritten the paths of the types below it either.
    EXPECT_EQ(CTileTypeManageDlg::Record(Find(dlg, "U")).pProduct->GetParamPath(),
              Library() + "G/U.rcvp");
}

TEST_F(TileTypeRenameDeleteTest, ATypeInUseIsNeitherRenamedNorDeleted) {
    const QString used = AddFile("U.rcvp", "u");
    Set().LoadProductInfo();
    UseType(used);
    CTileTypeManageDlg dlg;
    dlg.Tree()->setCurrentItem(Find(dlg, "U"));
    // The refusal comes on opening the editor, before a new name could be entered.
    dlg.ActionSlots(4);
    dlg.ActionSlots(5);
    // Exactly two messages also means that deleting a used type is refused without asking for
    // confirmation first.
    EXPECT_EQ(shown, QStringList(
                         {Msg("该产品类型正在被使用。"), Msg("此产品类型正在被使用，不能删除。")}));
    EXPECT_TRUE(QFileInfo::exists(used));
    EXPECT_NE(Find(dlg, "U"), nullptr);
}

TEST_F(TileTypeRenameDeleteTest, DeletingAGroupKeepsTheTypesInUseAndNamesThem) {
    // The contents differ so that T1 and T3 count as used while T2 and T4 do not.
    const QString t1 = AddFile("G/T1.rcvp", "1");
    const QString t2 = AddFile("G/T2.rcvp", "2");
    const QString t3 = AddFile("G/T3.rcvp", "3");
    AddFile("G/S/T4.rcvp", "4");
    Set().LoadProductInfo();
    UseType(t1);
    UseType(t3);
    CTileTypeManageDlg dlg;
    dlg.Tree()->setCurrentItem(Find(dlg, "G"));
    // One Yes covers the whole group; there is no question per type.
    answers = {CMB_Yes};
    dlg.ActionSlots(5);
    // The used names are joined in the reverse of their tree order, T3 before T1.
    EXPECT_EQ(shown, QStringList({Msg("确定删除型号组(%1)？").arg("G"),
                                  Msg("产品类型(%1)正在被使用，不能删除。").arg("T3、T1")}));
    EXPECT_TRUE(QFileInfo::exists(t1));
    EXPECT_FALSE(QFileInfo::exists(t2));
    EXPECT_TRUE(QFileInfo::exists(t3));
    // Subgroup S held the unused T4 alone, so its folder goes as well, while G stays for the two
    // types it keeps.
    EXPECT_FALSE(QDir(Library() + "G/S").exists());
    QTreeWidgetItem* g = Find(dlg, "G");
    ASSERT_NE(g, nullptr);
    QStringList left;
    for (int i = 0; i < g->childCount(); ++i) left << g->child(i)->text(0);
    EXPECT_EQ(left, QStringList({"T1", "T3"}));
    EXPECT_EQ(Set().FindProductFromGuid(CConstantData::GetMD5FromFile(t1)) != nullptr, true);
    // Four types were loaded and two deleted, which leaves two in the directory.
    EXPECT_EQ(Set().GetProductDirectory()->GetProductCount(), 2u);
}

// Clear all names a type in use once, though two groups hold one of that name.
TEST_F(TileTypeRenameDeleteTest, ClearAllNamesEachTypeInUseOnce) {
    // Equal names with different contents make two types, both in use, so both files must stay
    // although the message gives the name once.
    UseType(AddFile("G1/T1.rcvp", "1"));
    UseType(AddFile("G2/T1.rcvp", "2"));
    const QString t2 = AddFile("G2/T2.rcvp", "3");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    answers = {CMB_Yes};
    dlg.ActionSlots(6);
    EXPECT_EQ(shown, QStringList({Msg("确定删除所有型号？"),
                                  Msg("产品类型(%1)正在被使用，不能删除。").arg("T1")}));
    EXPECT_FALSE(QFileInfo::exists(t2));
    EXPECT_TRUE(QFileInfo::exists(Library() + "G1/T1.rcvp"));
    EXPECT_TRUE(QFileInfo::exists(Library() + "G2/T1.rcvp"));
}

TEST_F(TileTypeRenameDeleteTest, QuestionsEmptyGroupsAndClearAll) {
    QDir().mkpath(Library() + "Empty");
    const QString t = AddFile("T.rcvp", "t");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // An empty group goes without a question.
    dlg.Tree()->setCurrentItem(Find(dlg, "Empty"));
    dlg.ActionSlots(5);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QDir(Library() + "Empty").exists());
    // No keeps everything.
    dlg.Tree()->setCurrentItem(Find(dlg, "T"));
    answers = {CMB_No};
    dlg.ActionSlots(5);
    // The list holds the question alone, so No ends the deletion without a further message.
    EXPECT_EQ(shown, QStringList{Msg("确定删除型号(%1)？").arg("T")});
    EXPECT_TRUE(QFileInfo::exists(t));
    // Clear all asks once, then the library is empty; again: nothing to do.
    shown.clear();
    answers = {CMB_Yes};
    dlg.ActionSlots(6);
    EXPECT_EQ(shown, QStringList{Msg("确定删除所有型号？")});
    EXPECT_FALSE(QFileInfo::exists(t));
    // The root item and the library folder itself outlive the clearing.
    EXPECT_EQ(dlg.RootItem()->childCount(), 0);
    EXPECT_TRUE(QDir(Library()).exists());
    shown.clear();
    dlg.ActionSlots(6);
    // With nothing left, the action reports failure at once instead of asking again.
    EXPECT_EQ(shown, QStringList{Msg("删除失败。")});
}

// Deleting gives the file only its owner's write right (the inode seen
// through a second link shows it), and a removal that fails leaves the
// rights as they were.
TEST_F(TileTypeRenameDeleteTest, DeletingTouchesOnlyTheOwnersWriteRight) {
    const QString t = AddFile("T.rcvp", "t");
    const QString u = AddFile("U.rcvp", "u");
    Set().LoadProductInfo();
    ASSERT_EQ(chmod(t.toLocal8Bit().constData(), 0444), 0);
    const QString link = QDir::homePath() + "/link";
    // A hard link shares the inode, so the mode stays readable after the file's own name is gone.
    // Both paths must lie on one file system.
    ASSERT_EQ(::link(t.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    CTileTypeManageDlg dlg;
    // U's file turns into a folder, which a file removal cannot take.
    ASSERT_TRUE(QFile::remove(u));
    ASSERT_TRUE(QDir().mkdir(u));
    ASSERT_EQ(chmod(u.toLocal8Bit().constData(), 0555), 0);
    answers = {CMB_Yes, CMB_Yes};
    dlg.Tree()->setCurrentItem(Find(dlg, "T"));
    dlg.ActionSlots(5);
    EXPECT_FALSE(QFileInfo::exists(t));
    struct stat st {};
    ASSERT_EQ(stat(link.toLocal8Bit().constData(), &st), 0);
    // The mask strips the file-type bits. 0444 plus the owner's write bit 0200 gives 0644;
    // granting write to group or others would give 0666.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    dlg.Tree()->setCurrentItem(Find(dlg, "U"));
    dlg.ActionSlots(5);
    // The confirmation question was recorded earlier, so just the last message counts here.
    EXPECT_EQ(shown.last(), Msg("删除失败。"));
    ASSERT_EQ(stat(u.toLocal8Bit().constData(), &st), 0);
    // An owner's write right left behind after the failure would read 0755.
    EXPECT_EQ(st.st_mode & 07777, 0555u);
    EXPECT_NE(Find(dlg, "U"), nullptr);
}

}  // namespace
}  // namespace layouttest
