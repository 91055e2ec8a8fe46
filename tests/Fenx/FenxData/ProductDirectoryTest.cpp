// The cabinet-type library on fixture trees below LedConfig.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "ConstantData.h"
#include "ProductDirectorySet.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

// The key is parsed from the text that Md5sum returns for the file, so each lookup compares a
// digest taken on the test's side with the one stored by the load. The file must still be on disk
// when this is called.
SMD5 DigestOf(const QString& path) {
    SMD5 md5;
    md5.FromString(QString::fromStdString(Md5sum(path)));
    return md5;
}

}  // namespace

// Menu ids follow the order in which folders and files are walked, and files that are not cabinet
// types use none up. A known product can be reached by digest, menu id or bare file name, and all
// three must agree.
TEST(ProductDirectory, LoadsFoldersWithMenuIdsFrom8192) {
    const QString root = LedConfigDir();
    // The tree has to be written before the set is built, since the test never calls
    // LoadProductInfo and still expects products.
    Put(root + "A/x.rcvp", "type x");
    Put(root + "B/y.rcvbp", "type y");
    Put(root + "readme.txt", "not a type");
    Put(root + "C/z.RCVP", "suffix compared with case");
    Put(root + "Cabinets A/w.rcvp", "type w");

    CProductDirectorySet set;
    CProductDirectory* top = set.GetProductDirectory();
    EXPECT_EQ(top->GetFileDirPath(), root);
    ASSERT_EQ(top->GetSubDirectory()->size(), 4);  // A, B, C, Cabinets A: empty folders too
    // The folder's own count takes in its sub-folders, while the count of its product set covers
    // only files lying directly in it. The root itself holds nothing but readme.txt, hence 3
    // against 0.
    EXPECT_EQ(top->GetProductCount(), 3u);
    EXPECT_EQ(top->GetProductSet()->GetProductCount(), 0u);

    struct Row {
        const char* file;
        // C lies between B and Cabinets A in the walk but yields no product, so w.rcvp gets 8194
        // and no gap is left for C.
        uint32_t menuId;
    } rows[] = {{"A/x.rcvp", 8192}, {"B/y.rcvbp", 8193}, {"Cabinets A/w.rcvp", 8194}};
    for (const Row& r : rows) {
        const SMD5 md5 = DigestOf(root + r.file);
        CProduct* p = set.FindProductFromGuid(md5);
        ASSERT_NE(p, nullptr) << r.file;
        EXPECT_EQ(p->GetMenuID(), r.menuId) << r.file;
        EXPECT_EQ(p->GetParamPath(), root + r.file);
        // Both lookups must lead to the same object, not to two equal ones.
        EXPECT_EQ(set.FindeProductFromMenuID(r.menuId), p);
        QString path;
        EXPECT_TRUE(set.GetProductAbsolutePath(md5, path));
        EXPECT_EQ(path, root + r.file);
        EXPECT_EQ(set.GetProductTypePixelSizeFromGuid(md5), QSize(0, 0));  // not filled in yet
    }
    // Each call uses up an id. The load took 8192 to 8194 for three products, so the next free one
    // is 8195, and a second call moves on to 8196.
    EXPECT_EQ(set.SnatchMenuID(), 8195u);
    EXPECT_EQ(set.SnatchMenuID(), 8196u);

    QStringList names;
    set.GetAllProductName(names, nullptr);
    // With no folder given the whole tree is listed, in load order and with suffixes.
    EXPECT_EQ(names, QStringList({"x.rcvp", "y.rcvbp", "w.rcvp"}));
    ASSERT_NE(set.FindProductFromFileName("x"), nullptr);
    EXPECT_EQ(set.FindProductFromFileName("x")->GetMenuID(), 8192u);
    // The lookup by file name wants the name without its suffix, unlike the list above, so an
    // entry of that list cannot be passed on as it is.
    EXPECT_EQ(set.FindProductFromFileName("x.rcvp"), nullptr);
    QString name;
    EXPECT_TRUE(set.GetProductTypeNameFromGuid(DigestOf(root + "B/y.rcvbp"), name));
    EXPECT_EQ(name, "y");

    int index = -1;
    CProductDirectory* a = set.FindProductDirectoryByName("Cabinets A", &index);
    ASSERT_NE(a, nullptr);
    // The index is the place in the parent's sub-folder list, counted from 0: A, B, C, Cabinets A.
    // C counts here although it holds no product.
    EXPECT_EQ(index, 3);
    EXPECT_EQ(a->GetFileDirPath(), root + "Cabinets A/");
    EXPECT_EQ(a->GetFileDirName(), "Cabinets A");
    // The root has no product of its own, so the first one is found by going down into A.
    EXPECT_EQ(set.GetTraverFirstProduct(top)->GetMenuID(), 8192u);

    SMD5 unknown;
    unknown.FromString("ffffffffffffffffffffffffffffffff");
    QString path = "untouched";
    EXPECT_FALSE(set.GetProductAbsolutePath(unknown, path));
    // A failed lookup still writes the path: it comes back as the root folder. Callers have to
    // test the return value and not whether the text changed.
    EXPECT_EQ(path, root);
    // An unknown type answers 1024 x 1024, while a known type without a size answers 0 x 0, so the
    // two cases can be told apart.
    EXPECT_EQ(set.GetProductTypePixelSizeFromGuid(unknown), QSize(1024, 1024));
    EXPECT_FALSE(set.GetProductTypeNameFromGuid(unknown, name));
    EXPECT_EQ(set.FindProductFromGuid(unknown), nullptr);
}

TEST(ProductDirectory, ReloadKeepsExpansionAndRestartsMenuIds) {
    const QString root = LedConfigDir();
    Put(root + "A/x.rcvp", "type x");
    Put(root + "B/y.rcvp", "type y");
    CProductDirectorySet set;
    set.FindProductDirectoryByName("B", nullptr)->SetExpand(true);
    // Takes 8194, the id after the two loaded products. If the reload went on counting instead of
    // starting again, a0 would get 8195 and not 8192.
    set.SnatchMenuID();
    Put(root + "A/a0.rcvp", "new type, sorts first");
    // The return value is the number of products loaded. The new file shifts the ids of those
    // after it: a0 is 8192, x moves from 8192 to 8193 and y from 8193 to 8194.
    EXPECT_EQ(set.LoadProductInfo(), 3u);
    // The folder is asked for by name again, so nothing here depends on a folder pointer from
    // before the reload.
    EXPECT_TRUE(set.FindProductDirectoryByName("B", nullptr)->IsExpand());
    EXPECT_FALSE(set.FindProductDirectoryByName("A", nullptr)->IsExpand());
    EXPECT_EQ(set.FindProductFromFileName("a0")->GetMenuID(), 8192u);
    EXPECT_EQ(set.FindProductFromFileName("y")->GetMenuID(), 8194u);
}

// Nested folders keep their expansion across a reload; the name list given
// without a folder starts empty; an empty tree is loaded before a size is
// answered; removing empty folders counts what stays.
TEST(ProductDirectory, NestedExpansionNamesSizesAndEmptyFolders) {
    const QString root = LedConfigDir();
    Put(root + "A/Sub/x.rcvp", "type x");
    CProductDirectorySet set;
    CProductDirectory* a = set.FindProductDirectoryByName("A", nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetSubDirectory()->size(), 1);
    // Only the inner folder is expanded. Its parent must come back collapsed, which shows that the
    // state is kept for each folder and not handed upwards.
    a->GetSubDirectory()->first()->SetExpand(true);
    set.LoadProductInfo();
    a = set.FindProductDirectoryByName("A", nullptr);
    EXPECT_TRUE(a->GetSubDirectory()->first()->IsExpand());
    EXPECT_FALSE(a->IsExpand());

    QStringList names{"old"};
    set.GetAllProductName(names, nullptr);
    EXPECT_EQ(names, QStringList({"x.rcvp"}));

    // A type that appears on disk after an empty load is found by its size query.
    Put(root + "B/y.rcvp", "type y");
    set.GetProductDirectory()->DeleteAll();
    // 0 x 0 is the answer for a known type; 1024 x 1024 would mean that the query had searched the
    // emptied tree without loading it first.
    EXPECT_EQ(set.GetProductTypePixelSizeFromGuid(DigestOf(root + "B/y.rcvp")), QSize(0, 0));

    // A, B and C hold files and count one each; D and E/F are empty and go.
    Put(root + "C/keep.txt", "a file");
    ASSERT_TRUE(QDir().mkpath(root + "D"));
    // E holds only F, so it becomes empty once F is gone. Inner folders must therefore be dealt
    // with before the folder around them is judged.
    ASSERT_TRUE(QDir().mkpath(root + "E/F"));
    EXPECT_EQ(set.DeleteEmptySubDir(root), 3);
    EXPECT_TRUE(QFileInfo::exists(root + "C/keep.txt"));
    EXPECT_FALSE(QFileInfo::exists(root + "D"));
    EXPECT_FALSE(QFileInfo::exists(root + "E"));
}

// A later folder's copy of a known type is deleted from disk; two equal files
// of the folder being scanned both stay (the copy once stayed everywhere).
TEST(ProductDirectory, DuplicateInALaterFolderIsDeleted) {
    const QString root = LedConfigDir();
    Put(root + "A/x.rcvp", "same bytes");
    Put(root + "A/xcopy.rcvp", "same bytes");
    Put(root + "B/x2.rcvp", "same bytes");
    Put(root + "B/y.rcvbp", "other bytes");
    CProductDirectorySet set;
    // Counted are x, xcopy and y. The copy in B has the digest already taken by folder A, so it is
    // neither counted nor kept on disk.
    EXPECT_EQ(set.LoadProductInfo(), 3u);
    for (const char* f : {"A/x.rcvp", "A/xcopy.rcvp", "B/y.rcvbp"})
        EXPECT_TRUE(QFileInfo::exists(root + f)) << f;
    EXPECT_FALSE(QFileInfo::exists(root + "B/x2.rcvp"));
    EXPECT_EQ(set.FindProductFromFileName("x2"), nullptr);
    EXPECT_NE(set.FindProductFromFileName("xcopy"), nullptr);
    // Neither the deleted copy nor the equal pair kept in A is reported as a repeated id.
    EXPECT_TRUE(set.GetIdRepeatedPath().isEmpty());
}

TEST(ProductDirectory, IncomingFolderIsMergedIntoTheRoot) {
    const QString root = LedConfigDir();
    const QString incoming = Home() + "/Documents/Fenx/LedConfig2/";
    Put(root + "old.rcvp", "shipped with the old installation");
    Put(root + "keep.rcvp", "listed after the end marker");
    // The file has no content, yet its folder must stay: a folder counts as empty by its entries,
    // not by their size.
    Put(root + "Other/only.txt", "");
    QDir().mkpath(root + "Empty/Deeper");
    Put(root + "new.rcvp", "previous copy of new");
    {
        // The inner scope matters: QSettings writes its values out at the latest when it is
        // destroyed, and the list must be on disk before the set is built.
        QSettings list(root + "ProductList.ini", QSettings::IniFormat);
        list.setValue("ProductListInfo/Product1",
                      QString::fromStdString(Md5sum(root + "old.rcvp")));
        // This entry ends the list. Product1 before it names a file to delete, while Product3
        // after it is never reached, so keep.rcvp survives although its digest is listed.
        list.setValue("ProductListInfo/Product2", "NoFile");
        list.setValue("ProductListInfo/Product3",
                      QString::fromStdString(Md5sum(root + "keep.rcvp")));
    }
    Put(incoming + "new.rcvp", "new type");
    Put(incoming + "ProductList.ini", "[ProductListInfo]\nProduct1=abc\n");
    Put(incoming + "Sub/Deep/t.rcvp", "deep type");

    // Building the set does the whole merge: files of the old list are deleted, the incoming tree
    // is copied over the root, empty folders are removed and the products are loaded.
    CProductDirectorySet set;
    EXPECT_FALSE(QFileInfo::exists(root + "old.rcvp"));
    EXPECT_TRUE(QFileInfo::exists(root + "keep.rcvp"));
    EXPECT_EQ(Get(root + "new.rcvp"), QByteArray("new type"));
    // The incoming list replaces the old one. As only the old list names old.rcvp, it has to be
    // used before the copy overwrites it.
    EXPECT_EQ(Get(root + "ProductList.ini"), QByteArray("[ProductListInfo]\nProduct1=abc\n"));
    EXPECT_EQ(Get(root + "Sub/Deep/t.rcvp"), QByteArray("deep type"));
    EXPECT_FALSE(QFileInfo::exists(root + "Empty"));  // empty folders removed
    EXPECT_TRUE(QFileInfo::exists(root + "Other/only.txt"));
    // The incoming folder is gone after the merge, so a later start has nothing to merge again.
    EXPECT_FALSE(QFileInfo::exists(incoming));
    EXPECT_NE(set.FindProductFromFileName("t"), nullptr);
    EXPECT_EQ(set.GetProductDirectory()->GetProductCount(), 3u);  // keep, new, t
}

TEST(ProductDirectory, SetAndFolderOwnership) {
    CProductDirectory dir;
    auto* p1 = new CProduct;
    auto* p2 = new CProduct;
    SMD5 m1, m2;
    m1.FromString("11111111111111111111111111111111");
    m2.FromString("22222222222222222222222222222222");
    p1->SetMd5(m1);
    p2->SetMd5(m2);
    p2->SetParamPath("/x/y/cab.v2.rcvp");
    EXPECT_TRUE(dir.AddProduct(p1));
    // A null product is refused and leaves the folder unchanged.
    EXPECT_FALSE(dir.AddProduct(nullptr));
    auto* sub = new CProductDirectory;
    sub->AddProduct(p2);
    EXPECT_TRUE(dir.AddSubProductDirectory(sub));
    // The name is the file name of the parameter path without its last suffix, so the inner dot of
    // "cab.v2" stays. Without a path the name is empty.
    EXPECT_EQ(p2->GetName(), "cab.v2");
    EXPECT_EQ(CProduct().GetName(), "");
    // A product that no load has numbered carries this value as its menu id.
    EXPECT_EQ(p1->GetMenuID(), 0xFFFFFFFFu);
    p1->SetMulti(false);
    // The flag tells that a choice was made, not what it was: setting false also counts as set.
    EXPECT_TRUE(p1->IsMultiSet());

    CProductDirectory copy;
    copy.CopyOtherProductDirectory(&dir);
    EXPECT_EQ(copy.GetProductCount(), 2u);
    EXPECT_NE(copy.FindProductFromGuid(m2), p2);  // a deep copy

    // From here on p2 must not be used any more; only the copy still holds a product with that
    // digest.
    dir.DeleteProduct(p2);  // found in the sub-folder
    EXPECT_EQ(dir.GetProductCount(), 1u);
    CProduct stranger;
    // The product was never added and lives on the stack, so the set must refuse it instead of
    // freeing it.
    EXPECT_FALSE(dir.GetProductSet()->DeleteProduct(&stranger));
    EXPECT_TRUE(dir.DeleteSubDir(sub));
    // The sub-folder has left the list, so a second call finds no match and returns false.
    EXPECT_FALSE(dir.DeleteSubDir(sub));
    // Deletions in the source do not reach the copy, which keeps both of its products.
    EXPECT_EQ(copy.GetProductCount(), 2u);
}

// Two sub-folders holding the same digest (types added by the layout page
// between loads): deleting the first one's product once read it again after
// freeing it while walking on to the second folder.
TEST(ProductDirectory, DeleteProductWithTheDigestInTwoFoldersFreesOnlyThatOne) {
    SMD5 md5;
    md5.FromString("33333333333333333333333333333333");
    CProductDirectory root;
    CProduct* products[2] = {};
    for (CProduct*& p : products) {
        p = new CProduct;
        p->SetMd5(md5);
        auto* sub = new CProductDirectory;
        sub->AddProduct(p);
        root.AddSubProductDirectory(sub);
    }
    // The pointer decides, not the digest: both products answer to the same one, and only the
    // first may go.
    root.DeleteProduct(products[0]);
    ASSERT_EQ(root.GetProductCount(), 1u);
    // A search by the shared digest now has to pass the emptied first folder and reach the second.
    EXPECT_EQ(root.FindProductFromGuid(md5), products[1]);
    EXPECT_EQ(root.GetSubDirectory()->at(0)->GetProductCount(), 0u);
    EXPECT_EQ(root.GetSubDirectory()->at(1)->GetProductCount(), 1u);
}
