// The change-type dialog: the selection's size, the library's types in its
// menu, the size question, and the type's file registered in the project on
// OK.
#include <QLabel>
#include <QMenu>

#include "ChangeTileTypeDlg.h"
#include "CustomComboBox.h"
#include "TileTypeManageDlg.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class ChangeType : public CToolBarFixture {
protected:
    static QString T(const char* text) { return Tr("CChangeTileTypeDlg", text); }
    void Choose(CChangeTileTypeDlg& dlg, const QString& text) {
        QAction* a = FindAction(dlg.Menu(), text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        dlg.ComboBoxSelect(a);
    }
    int Listed(const QString& name) { return EntryNames().count(name); }
    const QString sizeQuestion = T("箱体尺寸和选择的类型尺寸不一致，是否修改箱体尺寸？");
};

TEST_F(ChangeType, NothingSelectedShowsZeroAndAsksAboutTheSize) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64);  // not selected
    AddProduct("P64", 'a', 9001, QSize(64, 64));
    CChangeTileTypeDlg dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), T("更改箱体类型"));
    EXPECT_EQ(dlg.size(), QSize(290, 245));
    EXPECT_EQ(dlg.CabinetSizeLabel()->text(), T("箱体尺寸: %1 × %2").arg(0).arg(0));
    EXPECT_EQ(dlg.TypeButton()->text(), T("请选择类型"));
    EXPECT_TRUE(dlg.TypeSizeLabel()->text().isEmpty());
    Choose(dlg, "P64");
    EXPECT_EQ(dlg.TypeSizeLabel()->text(), T("类型尺寸: %1 × %2").arg(64).arg(64));
    EXPECT_EQ(dlg.TypeButton()->text(), QString("P64"));
    answers << CMB_Cancel;
    dlg.ButtonClicked(1);
    EXPECT_EQ(shown, QStringList{sizeQuestion});
    EXPECT_EQ(dlg.result(), 0);  // still open
    EXPECT_EQ(Listed("P64"), 0);
    answers << CMB_Ok;
    dlg.ButtonClicked(1);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(Listed("P64"), 1);
}

TEST_F(ChangeType, ATypeOfTheSameSizeClosesAtOnceAndIsListedOnce) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 128, 64, true);
    AddTile(s, 0, 128, 0, 64, 64, true);
    AddProduct("P128", 'b', 9002, QSize(128, 64));
    for (int run = 0; run < 2; ++run) {
        CChangeTileTypeDlg dlg(nullptr);
        EXPECT_EQ(dlg.CabinetSizeLabel()->text(), T("箱体尺寸: %1 × %2").arg(128).arg(64));
        Choose(dlg, "P128");
        dlg.ButtonClicked(1);
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_EQ(dlg.GetProduct()->GetMd5(), Type('b'));
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Listed("P128"), 1);
}

// Sizes that differ in height alone still ask; the menu is as wide as its
// button.
TEST_F(ChangeType, AHeightAloneDifferingAsksAboutTheSize) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddProduct("P64x32", 'c', 9003, QSize(64, 32));
    CChangeTileTypeDlg dlg(nullptr);
    EXPECT_EQ(dlg.Menu()->minimumWidth(), 240);
    Choose(dlg, "P64x32");
    answers << CMB_Cancel;
    dlg.ButtonClicked(1);
    EXPECT_EQ(shown, QStringList{sizeQuestion});
    EXPECT_EQ(dlg.result(), 0);
}

TEST_F(ChangeType, OkWithoutATypeAsksForOne) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    CChangeTileTypeDlg dlg(nullptr);
    // A text that names no type chooses nothing.
    QAction stray("NoSuchType", nullptr);
    dlg.ComboBoxSelect(&stray);
    EXPECT_EQ(dlg.GetProduct(), nullptr);
    dlg.ButtonClicked(1);
    EXPECT_EQ(shown, QStringList{T("请选择类型。")});
    EXPECT_EQ(dlg.result(), 0);
    dlg.ButtonClicked(2);
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_TRUE(EntryNames().isEmpty());
}

TEST_F(ChangeType, AMultiCardTypeOfAnotherSizeAsksNothing) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    CProduct* multi = AddProduct("Multi", 'm', 9003, QSize(128, 128));
    rcv.multi << multi->GetParamPath();
    CChangeTileTypeDlg dlg(nullptr);
    Choose(dlg, "Multi");
    dlg.ButtonClicked(1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(Listed("Multi"), 1);
}

// A type whose size is not known yet reads it from its file.
TEST_F(ChangeType, AnUnknownTypeSizeIsReadFromItsFile) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 96, 48, true);
    CProduct* p = AddProduct("NoSize", 'n', 9004, QSize(0, 0));
    rcv.sizes[p->GetParamPath()] = QSize(96, 48);
    CChangeTileTypeDlg dlg(nullptr);
    Choose(dlg, "NoSize");
    EXPECT_EQ(p->GetPixelWidth(), 96);
    EXPECT_EQ(p->GetPixelHeight(), 48);
    EXPECT_EQ(dlg.TypeSizeLabel()->text(), T("类型尺寸: %1 × %2").arg(96).arg(48));
    dlg.ButtonClicked(1);
    EXPECT_EQ(dlg.result(), 1);
}

TEST_F(ChangeType, TheModelManagerForgetsTheChosenType) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddProduct("P64", 'a', 9001, QSize(64, 64));
    CChangeTileTypeDlg dlg(nullptr);
    Choose(dlg, "P64");
    ASSERT_NE(dlg.GetProduct(), nullptr);
    bool managerShown = false;
    OnModal([&managerShown](QWidget* w) {
        managerShown = qobject_cast<CTileTypeManageDlg*>(w) != nullptr;
        w->close();
    });
    Choose(dlg, T("型号管理..."));
    EXPECT_TRUE(managerShown);
    EXPECT_EQ(dlg.GetProduct(), nullptr);
    EXPECT_EQ(dlg.TypeButton()->text(), T("请选择类型"));
    EXPECT_TRUE(dlg.TypeSizeLabel()->text().isEmpty());
    // The menu is filled again: the type and the manager entry, once each.
    EXPECT_EQ(Entries(dlg.Menu()), (QStringList{"P64", "-", T("型号管理...")}));
    dlg.ButtonClicked(1);
    EXPECT_EQ(shown, QStringList{T("请选择类型。")});
}

}  // namespace
