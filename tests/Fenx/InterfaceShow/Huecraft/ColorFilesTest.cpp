// The colour-file operations the host forwards: ".lxy" import and export,
// ".amt" import and the menu of ".xy" colour spaces.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "AmtFile.h"
#include "ColorSpace.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "HuecraftFixture.h"
#include "StyleSheetDefine.h"

namespace huecrafttest {
namespace {

class ColorFiles : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        ASSERT_NE(MakePage(), nullptr);
        huecraft::SetFileRunners(
            [this](QWidget*, const QString& title, const QString& dir, const QString& filter) {
                opens << title + "|" + dir + "|" + filter;
                return openAnswer;
            },
            [this](QWidget*, const QString& title, const QString& proposed, const QString& filter) {
                saves << title + "|" + proposed + "|" + filter;
                return saveAnswer;
            });
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString Gamut() const { return CConstantData::GetGamutDir(); }
    QString Spaces() const { return Gamut() + "ColorSpace/"; }
    static QStringList Texts(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions()) out << (a->isSeparator() ? QString("|") : a->text());
        return out;
    }

    QStringList opens, saves;
    QStringList openAnswer;
    QString saveAnswer;
};

TEST_F(ColorFiles, ColourSpaceMenuListsFilesThenFoldersAndTheBrowseEntry) {
    CColorSpace good;
    QDir().mkpath(Spaces());
    ASSERT_EQ(good.SaveToFile((Spaces() + "DCI.xy").toStdWString()), 0u);
    Write(Spaces() + "Rec709.XY", "x");  // passes the filter, has no ".xy"
    Write(Spaces() + "p3.xy.xy", "x");
    Write(Spaces() + "notes.txt", "x");
    QDir().mkpath(Spaces() + "empty");

    QMenu menu;
    CColorSpace space;
    EXPECT_FALSE(page->DoImportColorSpace(nullptr, &space));
    ASSERT_TRUE(page->DoImportColorSpace(&menu, &space));
    EXPECT_EQ(Texts(&menu), QStringList({"DCI", "p3", "empty", "|", "浏览..."}));
    QAction* empty = menu.actions()[2];
    ASSERT_NE(empty->menu(), nullptr);
    EXPECT_TRUE(empty->menu()->actions().isEmpty());
    EXPECT_EQ(menu.actions().last()->data().toString(), "-1");
    EXPECT_EQ(menu.actions()[1]->data().toString(), Spaces() + "p3.xy.xy");

    // An entry imports its file and ends checked, also a second time; a
    // broken file says so and ends unchecked.
    space.m_r = SChromCoordinate();
    QAction* dci = menu.actions()[0];
    dci->trigger();
    EXPECT_TRUE(dci->isChecked());
    dci->trigger();
    EXPECT_TRUE(dci->isChecked());
    EXPECT_FLOAT_EQ(space.m_r.x(), good.m_r.x());
    QAction* p3 = menu.actions()[1];
    p3->trigger();
    EXPECT_FALSE(p3->isChecked());
    // With the reader's reason and line.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(u8"导入失败。第1行：")))
        << messages[0].toStdString();

    // Browse: a cancelled dialog leaves the entry unchecked.
    QAction* browse = menu.actions().last();
    browse->trigger();
    EXPECT_FALSE(browse->isChecked());
    EXPECT_EQ(opens, QStringList({"导入|" + Spaces() + "|*.xy"}));
    openAnswer = QStringList({Spaces() + "DCI.xy"});
    browse->trigger();
    EXPECT_TRUE(browse->isChecked());
}

// Names match the filter whatever their case but are sorted with it, and
// the extension is found in the name only as written; a sub-folder's menu
// has the menu font at size 12.
TEST_F(ColorFiles, ColourSpaceNamesMatchAnyCaseAndSortWithCase) {
    QDir().mkpath(Spaces() + "sub");
    for (const char* name : {"b.xy", "B.xy", "a.xy", "c.xy.XY", "d.XY"})
        Write(Spaces() + name, "x");
    QMenu menu;
    const QVector<QMenu*> menus = page->FindAllFiles(Spaces(), &menu, "*.xy");
    ASSERT_EQ(Texts(&menu), QStringList({"B", "a", "b", "c", "sub"}));
    EXPECT_EQ(menu.actions()[3]->data().toString(), Spaces() + "c.xy.XY");
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0], &menu);
    EXPECT_EQ(menus[1], menu.actions()[4]->menu());
    EXPECT_EQ(menus[1]->styleSheet(), GetFontStyleSheet(g_menuStyle, "QMenu", 12));
}

TEST_F(ColorFiles, AnEmptyColourSpaceFolderGivesOnlyTheBrowseEntry) {
    QDir().mkpath(Spaces());
    QMenu menu;
    menu.addAction("old");
    CColorSpace space;
    ASSERT_TRUE(page->DoImportColorSpace(&menu, &space));
    EXPECT_EQ(Texts(&menu), QStringList({"浏览..."}));
}

// A link back up the tree once made the listing recurse without end; folder
// links are now skipped and the depth is bounded. A link to a file cannot
// loop and is listed like the file.
TEST_F(ColorFiles, FolderLinksAreSkippedAndTheDepthIsBounded) {
    QDir().mkpath(Spaces() + "real");
    Write(Spaces() + "real/a.xy", "x");
    ASSERT_TRUE(QFile::link(Spaces(), Spaces() + "real/loop"));
    ASSERT_TRUE(QFile::link(Spaces() + "real/a.xy", Spaces() + "real/b.xy"));
    QString deep = Spaces() + "d";
    for (int i = 0; i < 12; ++i) deep += QString("/d");
    QDir().mkpath(deep);

    QMenu menu;
    const QVector<QMenu*> menus = page->FindAllFiles(Spaces(), &menu, "*.xy");
    ASSERT_EQ(Texts(&menu).size(), 2);
    QMenu* real =
        menu.actions()[1]->text() == "real" ? menu.actions()[1]->menu() : menu.actions()[0]->menu();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(Texts(real), QStringList({"a", "b"}));
    // The top menu, "real", and the chain of "d" down to the bound.
    EXPECT_EQ(menus.size(), 2 + CHuecraft::kMaxFolderDepth);
}

TEST_F(ColorFiles, CoefficientsAreReadClampedOrLeftAlone) {
    float coef[9] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    page->DoImportCoef(nullptr, coef);  // cancelled
    for (float v : coef) EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(opens, QStringList({"导入|" + Gamut() + "/AMT/|*.amt"}));

    const QString file = Gamut() + "AMT/only.amt";
    Write(file, "<?xml version=\"1.0\"?><Other><Rr>1.5</Rr><Gg>-0.2</Gg></Other>");
    openAnswer = QStringList({file});
    page->DoImportCoef(nullptr, coef);
    const float want[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(coef[i], want[i]) << i;
    EXPECT_TRUE(messages.isEmpty());
}

// A refused ".amt" is said with the reader's reason and leaves the values:
// GBK bytes (C4 E3) under a UTF-8 declaration on line 2, a file that is
// gone, and one above the size of any adjustment value file.
TEST_F(ColorFiles, ARefusedCoefficientFileSaysWhy) {
    QDir().mkpath(Gamut() + "AMT");
    const QString gbk = Gamut() + "AMT/gbk.amt";
    const QString large = Gamut() + "AMT/large.amt";
    Write(gbk, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<G><Rr>\xc4\xe3</Rr></G>");
    Write(large, QByteArray(kAmtMaxFileSize + 1, ' '));
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {gbk, u8"导入失败。第2行：文件中有不属于其声明编码的文字。"},
        {Gamut() + "AMT/gone.amt", u8"导入失败。无法读取该文件。"},
        {large, u8"导入失败。该文件不是调整值文件。"},
    };
    for (const auto& c : cases) {
        messages.clear();
        float coef[9] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        openAnswer = QStringList({c.path});
        EXPECT_FALSE(page->DoImportCoef(nullptr, coef));
        EXPECT_EQ(messages, QStringList({QString::fromUtf8(c.message)}));
        for (float v : coef) EXPECT_FLOAT_EQ(v, 0.5f);
    }
}

TEST_F(ColorFiles, LxyImportReportsBadFiles) {
    CLxy lxy;
    EXPECT_FALSE(page->DoImportLXY(nullptr, &lxy));
    EXPECT_EQ(opens, QStringList({"导入|" + Gamut() + "/LXY/|*.lxy"}));

    CLxy saved;
    saved.SetLxy(0, 300.0f, 0.69f, 0.3f);
    const QString good = Gamut() + "LXY/good.lxy";
    QDir().mkpath(Gamut() + "LXY");
    ASSERT_EQ(saved.SaveToFile(good.toStdWString()), 0u);
    openAnswer = QStringList({good});
    EXPECT_TRUE(page->DoImportLXY(nullptr, &lxy));
    EXPECT_FLOAT_EQ(lxy.m_r.m_lumi, 300.0f);

    Write(Gamut() + "LXY/bad.lxy", "no xml");
    openAnswer = QStringList({Gamut() + "LXY/bad.lxy"});
    EXPECT_FALSE(page->DoImportLXY(nullptr, &lxy));
    // With the reader's reason and line.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(u8"导入失败。第1行：")))
        << messages[0].toStdString();
}

TEST_F(ColorFiles, LxyExportNamesItsFileAndReportsTheResult) {
    CLxy lxy;
    const QString folder = Gamut() + "/LXY/";
    // A given name goes to the writer as it stands, without a dialog; the
    // colour-maths writer itself gives every set file its ".lxy".
    EXPECT_TRUE(page->DoExportLXY(nullptr, &lxy, "a.txt", false, false));
    EXPECT_TRUE(QFile::exists(folder + "a.txt.lxy"));
    EXPECT_TRUE(saves.isEmpty());
    EXPECT_EQ(messages, QStringList({"导出成功。"}));

    // Through the dialog the extension is added when the name lacks it
    // exactly, capitals included; a cancel answers false.
    messages.clear();
    saveAnswer = folder + "SET.LXY";
    EXPECT_TRUE(page->DoExportLXY(nullptr, &lxy, QString(), false, false));
    EXPECT_TRUE(QFile::exists(folder + "SET.LXY.lxy"));
    EXPECT_EQ(saves, QStringList({"导出|" + folder + "new.lxy|Parameter(*.lxy)"}));
    saveAnswer.clear();
    EXPECT_FALSE(page->DoExportLXY(nullptr, &lxy, QString(), false, false));
}

// The LXY folder is made before the dialog, so also on a cancel; the set
// is written with or without its white as asked.
TEST_F(ColorFiles, LxyExportMakesTheFolderAndWritesTheWhiteAsAsked) {
    const QString folder = Gamut() + "/LXY/";
    QDir(folder).removeRecursively();
    CLxy lxy;
    lxy.SetLxy(3, 883.0f, 0.312725f, 0.329495f);
    EXPECT_FALSE(page->DoExportLXY(nullptr, &lxy, QString(), false, false));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const struct {
        const char* name;
        bool noWhite;
        bool white;
    } cases[] = {{"with", false, true}, {"without", true, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(page->DoExportLXY(nullptr, &lxy, c.name, c.noWhite, true));
        QFile f(folder + c.name + ".lxy");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(f.readAll().contains("<WhiteBrightness>"), c.white) << c.name;
    }
    EXPECT_TRUE(messages.isEmpty());
}

// A failed write was reported as success to the caller (and to the preset
// callers, which show no message, not at all).
TEST_F(ColorFiles, AFailedExportAnswersFalseAlsoForPresets) {
    CLxy lxy;
    QDir().mkpath(Gamut() + "/LXY/taken.lxy");  // a folder where the file should go
    EXPECT_FALSE(page->DoExportLXY(nullptr, &lxy, "taken.lxy", false, false));
    EXPECT_EQ(messages, QStringList({"导出失败。"}));
    messages.clear();
    EXPECT_FALSE(page->DoExportLXY(nullptr, &lxy, "taken.lxy", false, true));
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace huecrafttest
