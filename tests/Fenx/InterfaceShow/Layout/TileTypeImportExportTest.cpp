// Import into and export out of the cabinet-type library.
#include <QTreeWidget>
#include <sys/stat.h>

#include "CabinetFixture.h"
#include "ConstantData.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "TileTypeManageDlg.h"

namespace layouttest {
namespace {

class TileTypeImportExportTest : public CCabinetFixture {
protected:
    void SetUp() override {
        CCabinetFixture::SetUp();
        outside = QDir::homePath() + "/outside/";
        layout::SetFolderRunners(
            [this](QWidget*, const QString&, const QString&, const QString& filter) {
                EXPECT_EQ(filter, "Parameter(*.rcvp *.rcvbp)");
                return files;
            },
            [this](QWidget*, const QString&, const QString&, const QString&) { return folder; });
        layout::SetFileRunners(nullptr, [this](QWidget*, const QString&, const QString& proposed,
                                               const QString& filter) {
            proposals << proposed + " " + filter;
            return saveAs;
        });
    }
    void TearDown() override {
        layout::SetFolderRunners(nullptr, nullptr);
        CCabinetFixture::TearDown();
    }
    QString Msg(const char* text) { return Tr("CTileTypeManageDlg", text); }
    QString Put(const QString& path, const QByteArray& bytes) {
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }
    static QTreeWidgetItem* Find(CTileTypeManageDlg& dlg, const QString& text) {
        return FindItem(dlg.Tree(), text);
    }
    // Imports the folder at the top of the library by the tool button; the
    // group named so afterwards, or null.
    QTreeWidgetItem* ImportAtTop(CTileTypeManageDlg& dlg, const QString& from,
                                 const QString& group) {
        shown.clear();
        folder = from;
        dlg.Tree()->setCurrentItem(dlg.RootItem());
        dlg.ActionSlots(1);
        return Find(dlg, group);
    }
    static QStringList Children(QTreeWidgetItem* item) {
        QStringList names;
        for (int i = 0; i < item->childCount(); ++i) names << item->child(i)->text(0);
        return names;
    }

    QString outside;
    QStringList files;
    QString folder, saveAs;
    QStringList proposals;
};

TEST_F(TileTypeImportExportTest, SingleImportRefusesTakenNamesAndKnownContentByName) {
    Put(Library() + "G/X.rcvp", "x in group");
    Put(Library() + "Known.rcvbp", "known bytes");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // A folder where F.rcvp would go: its copy fails, the others go on.
    QDir().mkpath(Library() + "G/F.rcvp");
    files =
        QStringList{Put(outside + "X.rcvbp", "other x"),  Put(outside + "Copy.rcvp", "known bytes"),
                    Put(outside + "Upper.RCVP", "upper"), Put(outside + "F.rcvp", "f"),
                    Put(outside + "New.rcvp", "new"),     Library() + "Known.rcvbp"};
    dlg.Tree()->setCurrentItem(Find(dlg, "X"));  // a type: its group takes the import
    dlg.ActionSlots(2);
    EXPECT_EQ(shown, QStringList{Msg("同层目录下存在同名文件(%1)。").arg("X") + "\n\n" +
                                 Msg("部分产品型号已经存在：(%1)。").arg("Known、Known") + "\n\n" +
                                 Msg("增加产品型号失败。(%1)").arg("F.rcvp")});
    EXPECT_EQ(ReadFile(Library() + "G/New.rcvp"), "new");
    EXPECT_FALSE(QFileInfo::exists(Library() + "G/Upper.RCVP"));
    EXPECT_FALSE(QFileInfo::exists(Library() + "G/Copy.rcvp"));
    EXPECT_EQ(Children(Find(dlg, "G")), QStringList({"X", "New"}));
    CProduct* added =
        Set().FindProductFromGuid(CConstantData::GetMD5FromFile(outside + "New.rcvp"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetParamPath(), Library() + "G/New.rcvp");
}

// A chosen file the parameter reader refuses is named and not copied: it
// would stand in the library as a type no cabinet can use.
TEST_F(TileTypeImportExportTest, SingleImportNamesAndLeavesOutAFileTheReaderRefuses) {
    Put(Library() + "G/X.rcvp", "x in group");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    rcv.unreadable << "Junk.rcvp";
    files = QStringList{Put(outside + "Junk.rcvp", "0123456789"), Put(outside + "New.rcvp", "new")};
    dlg.Tree()->setCurrentItem(Find(dlg, "X"));
    dlg.ActionSlots(2);
    EXPECT_EQ(shown,
              QStringList{Msg("这些文件不是可读的箱体参数文件，未导入：(%1)。").arg("Junk.rcvp")});
    EXPECT_FALSE(QFileInfo::exists(Library() + "G/Junk.rcvp"));
    EXPECT_EQ(Children(Find(dlg, "G")), QStringList({"X", "New"}));
}

TEST_F(TileTypeImportExportTest, FolderImportMakesGroupsForNewFilesOnly) {
    Put(Library() + "Known.rcvp", "known");
    QDir().mkpath(Library() + "X");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // Nothing to import: no group is made, and the reason is told.
    QDir().mkpath(outside + "Empty");
    Put(outside + "Empty/readme.txt", "no types");
    Put(outside + "Old/Copy.rcvp", "known");
    const struct {
        const char* folder;
        const char* message;
    } refusals[] = {{"Empty", "文件夹中不存在型号文件。"},
                    {"Old", "该型号组内的所有型号已经添加。"}};
    for (const auto& r : refusals) {
        shown.clear();
        folder = outside + r.folder;
        dlg.Tree()->setCurrentItem(dlg.RootItem());
        dlg.ActionSlots(1);
        EXPECT_EQ(shown, QStringList{Msg(r.message)}) << r.folder;
        EXPECT_FALSE(QDir(Library() + r.folder).exists());
    }
    // X: new files at the top, a sub-folder with only known files.
    Put(outside + "X/A.rcvp", "a");
    Put(outside + "X/Known.rcvp", "known");
    Put(outside + "X/Sub/Copy.rcvp", "known");
    Put(outside + "X/Deep/B.rcvbp", "b");
    shown.clear();
    folder = outside + "X";
    dlg.Tree()->setCurrentItem(dlg.RootItem());
    dlg.ActionSlots(1);
    EXPECT_EQ(shown, QStringList{Msg("重复的类型:") + "Known"});
    EXPECT_EQ(ReadFile(Library() + "X(1)/A.rcvp"), "a");
    EXPECT_EQ(ReadFile(Library() + "X(1)/Deep/B.rcvbp"), "b");
    EXPECT_FALSE(QDir(Library() + "X(1)/Sub").exists());
    QTreeWidgetItem* x1 = Find(dlg, "X(1)");
    ASSERT_NE(x1, nullptr);
    EXPECT_EQ(Children(x1), QStringList({"A", "Deep"}));
}

TEST_F(TileTypeImportExportTest, FolderImportSeesTheTypesItBroughtInItself) {
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // P2 holds what P1 brought in a moment before.
    Put(outside + "Y/P1.rcvp", "same");
    Put(outside + "Y/P2.rcvp", "same");
    Put(outside + "Y/P3.rcvp", "other");
    QTreeWidgetItem* y = ImportAtTop(dlg, outside + "Y", "Y");
    EXPECT_EQ(shown, QStringList{Msg("重复的类型:") + "P2"});
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(Children(y), QStringList({"P1", "P3"}));
    EXPECT_EQ(ReadFile(Library() + "Y/P3.rcvp"), "other");
    EXPECT_FALSE(QFile::exists(Library() + "Y/P2.rcvp"));
}

TEST_F(TileTypeImportExportTest, FolderImportTakesPlainFilesInNameOrderAndLeavesLinksOut) {
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // Names compare by character code: ".h" < "B" < "C" < "a"; B and a hold
    // the same bytes, so a is the repeat. Links and a pipe are left out
    // (reading the pipe would never end).
    Put(outside + "Z/B.rcvp", "same");
    Put(outside + "Z/a.rcvp", "same");
    Put(outside + "Z/C/c.rcvp", "c");
    Put(outside + "Z/.hidden.rcvp", "hidden");
    Put(outside + "target.rcvp", "linked");
    Put(outside + "linkdir/d.rcvp", "d");
    ASSERT_TRUE(QFile::link(outside + "target.rcvp", outside + "Z/L.rcvp"));
    ASSERT_TRUE(QFile::link(outside + "linkdir", outside + "Z/LD"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside + "Z/P.rcvp").constData(), 0600), 0);
    QTreeWidgetItem* z = ImportAtTop(dlg, outside + "Z", "Z");
    EXPECT_EQ(shown, QStringList{Msg("重复的类型:") + "a"});
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Children(z), QStringList({".hidden", "B", "C"}));
    EXPECT_EQ(ReadFile(Library() + "Z/C/c.rcvp"), "c");
    EXPECT_EQ(ReadFile(Library() + "Z/.hidden.rcvp"), "hidden");
    for (const char* absent : {"Z/a.rcvp", "Z/L.rcvp", "Z/LD", "Z/P.rcvp"})
        EXPECT_FALSE(QFileInfo::exists(Library() + absent)) << absent;
}

TEST_F(TileTypeImportExportTest, AFailedCopyLeavesItsContentToTheFilesAfterIt) {
    Put(Library() + "G/Old.rcvp", "old");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // F3's copy fails on a folder of its name; F5 holds F3's bytes and is
    // brought in after all, F6 holding them too is then the repeat.
    QDir().mkpath(Library() + "G/F3.rcvp");
    const char* bytes[] = {"one", "two", "three", "four", "three", "three", "seven", "eight"};
    for (int i = 0; i < 8; ++i) Put(outside + QString("W/F%1.rcvp").arg(i + 1), bytes[i]);
    Put(outside + "W/Old.rcvbp", "other old");
    QTreeWidgetItem* g = Find(dlg, "G");
    ASSERT_NE(g, nullptr);
    dlg.Tree()->setCurrentItem(g);
    EXPECT_TRUE(dlg.ImportFolder(g, outside + "W", false));
    dlg.ErrMessageBox();
    EXPECT_EQ(shown, QStringList{Msg("存在重名的类型:%1").arg("Old") + "\n" +
                                 Msg("重复的类型:%1").arg("F6") + "\n" +
                                 Msg("增加产品型号失败。(%1)").arg("F3.rcvp")});
    EXPECT_EQ(Children(g), QStringList({"Old", "F1", "F2", "F4", "F5", "F7", "F8"}));
    for (int i : {1, 2, 4, 5, 7, 8})
        EXPECT_EQ(ReadFile(Library() + QString("G/F%1.rcvp").arg(i)), bytes[i - 1]) << i;
    EXPECT_FALSE(QFileInfo::exists(Library() + "G/F6.rcvp"));
    EXPECT_TRUE(QFileInfo(Library() + "G/F3.rcvp").isDir());
    // The library holds each new type once, with its own file.
    for (int i : {1, 2, 4, 5, 7, 8}) {
        CProduct* p = Set().FindProductFromGuid(
            CConstantData::GetMD5FromFile(outside + QString("W/F%1.rcvp").arg(i)));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->GetParamPath(), Library() + QString("G/F%1.rcvp").arg(i));
    }
    EXPECT_EQ(Set().GetProductDirectory()->GetProductCount(), 7u);
}

TEST_F(TileTypeImportExportTest, FolderImportTellsCabinetsOfSeveralCardsByTheirContent) {
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    rcv.multiMark = "multi";
    for (int i = 0; i < 6; ++i)
        Put(outside + QString("M/T%1.rcvbp").arg(i),
            (i % 2 ? "multi " : "single ") + QByteArray::number(i));
    QTreeWidgetItem* m = ImportAtTop(dlg, outside + "M", "M");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m->child(i)->type(), i % 2 ? 3 : 2) << i;
        const CProduct* p = CTileTypeManageDlg::Record(m->child(i)).pProduct;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->IsMulti(), i % 2 == 1) << i;
    }
}

TEST_F(TileTypeImportExportTest, FolderImportKnowsALibraryFileByItsPath) {
    Put(Library() + "G/S.rcvp", "s");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // S changed since the library was read: its path still names the type.
    Put(Library() + "G/S.rcvp", "s changed");
    Put(Library() + "G/N.rcvp", "n");
    QTreeWidgetItem* copy = ImportAtTop(dlg, Library() + "G", "G(1)");
    EXPECT_EQ(shown, QStringList{Msg("重复的类型:") + "S"});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Children(copy), QStringList{"N"});
}

TEST_F(TileTypeImportExportTest, ExportCopiesATypeOrAGroupTree) {
    Put(Library() + "T.rcvp", "t");
    Put(Library() + "G/S/U.rcvbp", "u");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    // A type to a name without suffix gets its own.
    saveAs = outside + "copy";
    QDir().mkpath(outside);
    dlg.Tree()->setCurrentItem(Find(dlg, "T"));
    dlg.Export();
    EXPECT_EQ(proposals, QStringList{"T File(*.rcvp)"});
    EXPECT_EQ(ReadFile(outside + "copy.rcvp"), "t");
    // A group whose types lie in a sub-group is exported with them.
    EXPECT_TRUE(CTileTypeManageDlg::IsOkToExportFolder(Find(dlg, "G")));
    folder = outside + "out";
    dlg.Tree()->setCurrentItem(Find(dlg, "G"));
    dlg.Export();
    EXPECT_EQ(ReadFile(outside + "out/G/S/U.rcvbp"), "u");
    EXPECT_EQ(shown, QStringList{Msg("导出成功。")});
    // Again: asked to overwrite; No fails, Yes replaces.
    Put(outside + "out/G/stale.txt", "stale");
    shown.clear();
    answers = {CMB_No};
    dlg.Export();
    EXPECT_EQ(shown, QStringList({Msg("当前路径下已存在该文件夹，是否覆盖？"), Msg("导出失败。")}));
    EXPECT_TRUE(QFileInfo::exists(outside + "out/G/stale.txt"));
    shown.clear();
    answers = {CMB_Yes};
    dlg.Export();
    EXPECT_FALSE(QFileInfo::exists(outside + "out/G/stale.txt"));
    EXPECT_EQ(ReadFile(outside + "out/G/S/U.rcvbp"), "u");
    // The root is exported under its own text.
    dlg.Tree()->setCurrentItem(dlg.RootItem());
    dlg.Export();
    EXPECT_EQ(ReadFile(outside + "out/" + Msg("所有型号") + "/T.rcvp"), "t");
}

// An export that would land in the exported group, or replace a folder or
// file of the library (the group's own folder, the library's folder, a
// folder that holds the library, through a link too), is refused with its
// reason before anything is asked or removed: the library's files and the
// tree stay as they were.
TEST_F(TileTypeImportExportTest, ExportNeverReplacesTheLibrary) {
    const QMap<QString, QByteArray> library = {{"G/A.rcvp", "a"},         {"G/B.rcvbp", "b"},
                                               {"G/S/U.rcvp", "u"},       {"S/V.rcvp", "v"},
                                               {"LedConfig/L.rcvp", "l"}, {"Fenx/F.rcvp", "f"}};
    for (auto it = library.begin(); it != library.end(); ++it)
        Put(Library() + it.key(), it.value());
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    QDir().mkpath(outside);
    ASSERT_TRUE(QFile::link(Library(), outside + "lib"));
    ASSERT_TRUE(QFile::link(Library() + "G/A.rcvp", outside + "A.rcvp"));
    const QString intoItself =
        Msg("不能把型号组“%1”导出到它自己的文件夹中，未导出。请选择其他文件夹。");
    const QString overLibrary = Msg("覆盖“%1”会删除型号库的文件，未导出。请选择型号库之外的位置。");
    struct SCase {
        const char* what;
        const char* item;
        QString place;  // the folder, or the file for a type
        QString refusal;
    };
    const SCase cases[] = {
        {"a group into the library's folder", "G", Library(), intoItself.arg("G")},
        {"a group into its own folder", "G", Library() + "G", intoItself.arg("G")},
        {"a group into a link to the library", "G", outside + "lib", intoItself.arg("G")},
        {"the root into the library's folder", nullptr, Library(), intoItself.arg(Msg("所有型号"))},
        {"a sub-group over a group of that name", "S", Library(), overLibrary.arg(Library() + "S")},
        {"a group over the library's folder, which holds it", "LedConfig",
         QDir::cleanPath(Library() + ".."), overLibrary.arg(QDir::cleanPath(Library()))},
        // The library's folder lies inside the folder of the group's name.
        {"a group over a folder that holds the library", "Fenx",
         QDir::cleanPath(Library() + "../.."), overLibrary.arg(QDir::cleanPath(Library() + ".."))},
        {"a type onto its own file", "A", Library() + "G/A.rcvp",
         overLibrary.arg(Library() + "G/A.rcvp")},
        {"a type onto a link to its file", "A", outside + "A.rcvp",
         overLibrary.arg(outside + "A.rcvp")},
        {"a type onto another type", "A", Library() + "S/V.rcvp",
         overLibrary.arg(Library() + "S/V.rcvp")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTreeWidgetItem* item = c.item ? Find(dlg, c.item) : dlg.RootItem();
        // The sub-group S, not the group of that name at the top.
        if (c.item && QString(c.item) == "S") item = Find(dlg, "U")->parent();
        ASSERT_NE(item, nullptr);
        dlg.Tree()->setCurrentItem(item);
        folder = saveAs = c.place;
        shown.clear();
        answers = {CMB_Yes};
        dlg.Export();
        EXPECT_EQ(shown, QStringList{c.refusal});
        for (auto it = library.begin(); it != library.end(); ++it)
            EXPECT_EQ(ReadFile(Library() + it.key()), it.value()) << it.key().toStdString();
        const QStringList left = QDir(Library()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(left, QStringList({"Fenx", "G", "LedConfig", "S"}));
        for (const char* type : {"A", "B", "U", "V", "L", "F"})
            EXPECT_NE(Find(dlg, type), nullptr) << type;
    }
}

// A link in the target's place is what the user agreed to replace: the
// link goes, the folder it leads to keeps its files, the library too.
TEST_F(TileTypeImportExportTest, ExportOverALinkReplacesTheLinkOnly) {
    Put(Library() + "G/A.rcvp", "a");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    const QString kept = Put(outside + "kept/K.txt", "kept");
    for (const QString& leadsTo : {outside + "kept", QDir::cleanPath(Library())}) {
        SCOPED_TRACE(leadsTo.toStdString());
        QDir(outside + "out").removeRecursively();
        QDir().mkpath(outside + "out");
        ASSERT_TRUE(QFile::link(leadsTo, outside + "out/G"));
        dlg.Tree()->setCurrentItem(Find(dlg, "G"));
        folder = outside + "out";
        shown.clear();
        answers = {CMB_Yes};
        dlg.Export();
        EXPECT_EQ(shown,
                  QStringList({Msg("当前路径下已存在该文件夹，是否覆盖？"), Msg("导出成功。")}));
        EXPECT_EQ(ReadFile(kept), "kept");
        EXPECT_EQ(ReadFile(Library() + "G/A.rcvp"), "a");
        EXPECT_FALSE(QFileInfo(outside + "out/G").isSymLink());
        EXPECT_EQ(ReadFile(outside + "out/G/A.rcvp"), "a");
    }
}

// A file the user made read-only is refused, never removed or replaced, and
// the message names it (the linked file when exported through a link); a
// writable one is replaced whole.
TEST_F(TileTypeImportExportTest, ExportOverAReadOnlyFileIsRefusedAndNamed) {
    Put(Library() + "T.rcvp", "t");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    dlg.Tree()->setCurrentItem(Find(dlg, "T"));
    const QString real = Put(outside + "shared/T.rcvp", "previous");
    const QString link = outside + "T.rcvp";
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(real, link));
    const QString text =
        Msg("接收卡参数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。");
    for (const QString& path : {real, link}) {
        shown.clear();
        saveAs = path;
        dlg.Export();
        EXPECT_EQ(shown, QStringList{text.arg(real)}) << path.toStdString();
        EXPECT_EQ(ReadFile(real), "previous");
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0644), 0);
    shown.clear();
    dlg.Export();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ReadFile(real), "t");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

// Only a type of that name is a taken name: a sub-group named so is not.
TEST_F(TileTypeImportExportTest, ASubGroupOfTheNameDoesNotRefuseAFile) {
    Put(Library() + "G/S/Inner.rcvp", "inner");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    files = QStringList{Put(outside + "S.rcvp", "s")};
    dlg.Tree()->setCurrentItem(Find(dlg, "G"));
    dlg.ActionSlots(2);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ReadFile(Library() + "G/S.rcvp"), "s");
}

// A folder whose only new file lies in a sub-folder is imported with it.
TEST_F(TileTypeImportExportTest, FolderImportReachesANewFileInASubFolder) {
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    Put(outside + "Top/Inner/N.rcvp", "n");
    QTreeWidgetItem* top = ImportAtTop(dlg, outside + "Top", "Top");
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Children(top), QStringList{"Inner"});
    EXPECT_EQ(ReadFile(Library() + "Top/Inner/N.rcvp"), "n");
}

// A sub-group without types counts as exported: the export succeeds
// without making its folder.
TEST_F(TileTypeImportExportTest, AnEmptySubGroupIsNoExportFailure) {
    Put(Library() + "G/V.rcvp", "v");
    QDir().mkpath(Library() + "G/E");
    Set().LoadProductInfo();
    CTileTypeManageDlg dlg;
    ASSERT_NE(Find(dlg, "E"), nullptr);
    folder = outside + "out";
    QDir().mkpath(folder);
    dlg.Tree()->setCurrentItem(Find(dlg, "G"));
    dlg.Export();
    EXPECT_EQ(shown, QStringList{Msg("导出成功。")});
    EXPECT_EQ(ReadFile(outside + "out/G/V.rcvp"), "v");
    EXPECT_FALSE(QFileInfo::exists(outside + "out/G/E"));
}

}  // namespace
}  // namespace layouttest
