// The block dialog: the grid over the coefficient set, the files it reads
// and writes per named block, and its block configuration file.
#include <QCompleter>
#include <QDir>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <memory>

#include "BlockImportExportDlg.h"
#include "BlockTableDelegate.h"
#include "CoefFileFakes.h"
#include "CompleterLineEdit.h"
#include "RegionSelectDlg.h"
#include "TestEnv.h"

#include <QMenu>
#include <QTemporaryDir>

#include "CustomComboBox.h"

namespace calitest {
namespace {

using BlockDialog = CCoefFileFixture;

// Looks the text up in the dialog's own translation context, so expectations match whether or not
// a translation is loaded.
QString Dlg(const char* text) {
    return QCoreApplication::translate("CBlockImportExportDlg", text);
}

// Queries a saved file with the external xmllint, independently of the dialog's own reader. The
// expression is put in single quotes for the shell, so it must not contain one itself; trailing
// line ends and blanks are cut to allow exact comparison.
std::string XPath(const QString& file, const std::string& expr) {
    std::string out;
    fenxtest::RunCommand("xmllint --xpath '" + expr + "' '" + file.toStdString() + "'", &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Row and column count from 0 here, while the default block names count from 1: cell (16, 29) is
// named "17-30".
QString Cell(CBlockImportExportDlg& d, int r, int c) {
    return d.Model()->item(r, c)->text();
}

// The background carries a block's result: green (0,128,0) after success, red (128,0,0) after a
// refusal or failure, and grey (68,68,68) once the table is cleared.
QColor Colour(CBlockImportExportDlg& d, int r, int c) {
    return d.Model()->item(r, c)->background().color();
}

TEST_F(BlockDialog, TheGridCoversTheSetInBlocksNotCutAtItsEdge) {
    CBlockImportExportDlg exporting(false, nullptr);
    // Partial blocks count as whole ones: 1920 / 64 is 30 columns, and 1080 / 64 = 16.875 becomes
    // 17 rows.
    EXPECT_EQ(exporting.Cols(), 30);
    EXPECT_EQ(exporting.Rows(), 17);
    EXPECT_EQ(exporting.GetRectFormPos(16, 0), QRect(QPoint(0, 1024), QPoint(63, 1087)));
    EXPECT_EQ(exporting.GetRectFormPos(0, 29), QRect(QPoint(1856, 0), QPoint(1919, 63)));
    EXPECT_EQ(Cell(exporting, 0, 0), "1-1");
    EXPECT_EQ(Cell(exporting, 16, 29), "17-30");
    EXPECT_EQ(exporting.windowTitle(), Dlg("分块导出校正系数--屏幕大小：%1x%2,分块大小：%3x%4")
                                           .arg(1920)
                                           .arg(1080)
                                           .arg(64)
                                           .arg(64));
    // An import table starts without names, and its import button, index 2, stays disabled until a
    // folder has been accepted.
    CBlockImportExportDlg importing(true, nullptr);
    EXPECT_EQ(Cell(importing, 0, 0), QString());
    EXPECT_FALSE(importing.ImportButton(2)->isEnabled());
}

TEST_F(BlockDialog, ExportWritesEachNamedBlockClippedToTheSetIntoANewFolder) {
    // 100 by 70 gives two columns and two rows of 64, with the right and lower blocks cut by the
    // edge.
    files.screen = QSize(100, 70);
    CBlockImportExportDlg dlg(false, nullptr);
    ASSERT_EQ(dlg.Rows(), 2);
    ASSERT_EQ(dlg.Cols(), 2);
    // An unnamed cell is skipped, so block 2-1 is missing from the calls and three of the four
    // blocks are written.
    dlg.Model()->item(1, 0)->setText(QString());
    folderAnswers = QStringList{dir.path(), dir.path()};
    dlg.ExportSlots(1);
    const QString first = dir.path() + "/Export CoefFile/";
    // Corners are inclusive and clipped: block 1-2 would span x 64 to 127 and ends at 99, block
    // 2-2 would also reach y 127 and ends at 69.
    EXPECT_EQ(files.Calls(), QStringList({"ExportToFile(" + first + "1-1.3wCoef,0,0,63,63)",
                                          "ExportToFile(" + first + "1-2.3wCoef,64,0,99,63)",
                                          "ExportToFile(" + first + "2-2.3wCoef,64,64,99,69)"}));
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(0, 128, 0));
    files.calls.clear();
    // The folder of the first run exists by now, so the second run takes the same name with 1
    // appended and leaves the earlier export alone.
    dlg.ExportSlots(1);
    ASSERT_EQ(files.Calls().size(), 3);
    EXPECT_TRUE(files.Calls()[0].startsWith("ExportToFile(" + dir.path() + "/Export CoefFile1/"));

    // A cell name that would leave the folder is not written.
    files.calls.clear();
    // Cell (1,0) is still empty from above, so the two names left are both refused. Cell (0,0) was
    // green before, which shows that red replaces an earlier result.
    dlg.Model()->item(0, 0)->setText("../escape");
    dlg.Model()->item(0, 1)->setText(QString());
    dlg.Model()->item(1, 1)->setText("a/b");
    folderAnswers = QStringList{dir.path()};
    dlg.ExportSlots(1);
    EXPECT_TRUE(files.Calls().isEmpty());
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(128, 0, 0));
    EXPECT_EQ(Colour(dlg, 1, 1), QColor(128, 0, 0));
}

// The kind chosen in the file-type box picks the writer: the word files go
// through the plain export, the float files through the compressing
// writers; the box offers the kinds of the mode. A block the logic refuses
// turns red and the export goes on with the next one.
TEST_F(BlockDialog, TheChosenKindPicksTheWriterAndARefusedBlockDoesNotStopTheOthers) {
    // Exactly one row of two blocks. Clearing the second name leaves one call per case, so the
    // writer can be compared exactly.
    files.screen = QSize(128, 64);
    const struct {
        bool chroma;
        int index;
        const char* kind;
        const char* call;
    } cases[] = {{true, 0, "9wCoef", "ExportToFile"},
                 {true, 1, "9fCoef", "Compress9FloatsRegion"},
                 {false, 0, "3wCoef", "ExportToFile"},
                 {false, 1, "3fCoef", "Compress3FloatsRegion"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The mode is set before the dialog is built, since the two kinds offered depend on it.
        files.chroma = c.chroma;
        CBlockImportExportDlg dlg(false, nullptr);
        QMenu* menu = dlg.FileTypeCombo()->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 2);
        emit menu->triggered(menu->actions()[c.index]);  // the entry the user picks
        ASSERT_EQ(dlg.FileTypeCombo()->text(), QString(c.kind));
        dlg.Model()->item(0, 1)->setText(QString());
        files.calls.clear();
        // A new directory for each case keeps the folder name at "Export CoefFile"; a shared one
        // would gain a number from the second case on.
        QTemporaryDir into;
        folderAnswers = QStringList{into.path()};
        dlg.ExportSlots(1);
        EXPECT_EQ(files.Calls(), QStringList{QString("%1(%2/Export CoefFile/1-1.%3,0,0,63,63)")
                                                 .arg(c.call, into.path(), c.kind)});
    }

    files.chroma = false;
    CBlockImportExportDlg dlg(false, nullptr);
    // Every write now answers with this non-zero result. The new dialog has both default names
    // again, so two calls prove that the loop went past the first failure.
    files.ioResult = 0x80000008;
    files.calls.clear();
    folderAnswers = QStringList{dir.path()};
    dlg.ExportSlots(1);
    EXPECT_EQ(files.Calls().size(), 2) << "the second block is written after the first failed";
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(128, 0, 0));
    EXPECT_EQ(Colour(dlg, 0, 1), QColor(128, 0, 0));
    files.ioResult = 0;
}

// One dialog goes through four attempts: an empty folder, mixed kinds, the wrong mode and a good
// folder. The messages are cleared between attempts so each comparison sees its own, and a refusal
// must leave the import button disabled.
TEST_F(BlockDialog, TheFolderMustHoldFilesOfOneKindOfTheMode) {
    CBlockImportExportDlg dlg(true, nullptr);
    QDir(dir.path()).mkpath("empty");
    folderAnswers = QStringList{dir.path() + "/empty"};
    dlg.ImportSlots(0);
    EXPECT_EQ(shown, QStringList{Dlg("该目录下没有文件，请重新选择。")});

    MakeFile("a.3wCoef");
    MakeFile("b.9wCoef");
    shown.clear();
    folderAnswers = QStringList{dir.path()};
    dlg.ImportSlots(0);
    EXPECT_EQ(shown, QStringList{Dlg("该目录下文件类型不一致，请重新选择。")});
    EXPECT_FALSE(dlg.ImportButton(2)->isEnabled());

    // Leaves a and c, both 3wCoef, so the check for one kind passes and the next refusal can come
    // only from the chroma mode.
    QFile::remove(dir.filePath("b.9wCoef"));
    MakeFile("c.3wCoef");
    files.chroma = true;
    shown.clear();
    folderAnswers = QStringList{dir.path()};
    dlg.ImportSlots(0);
    EXPECT_EQ(shown, QStringList{Dlg("当前是色度校正模式，请选择正确的文件类型。")});
    EXPECT_FALSE(dlg.ImportButton(2)->isEnabled());
    // The path is still empty after three refusals: a folder is taken over only once it has passed
    // the checks.
    EXPECT_TRUE(dlg.CoefPath().isEmpty());

    files.chroma = false;
    shown.clear();
    folderAnswers = QStringList{dir.path()};
    dlg.ImportSlots(0);
    EXPECT_TRUE(shown.isEmpty());
    // The path is kept with a closing slash, and the names without suffix, which is held apart as
    // the file type. The same names feed the delegate's completion list.
    EXPECT_EQ(dlg.CoefPath(), dir.path() + "/");
    EXPECT_EQ(dlg.FileType(), "3wCoef");
    EXPECT_EQ(dlg.FileNames(), QStringList({"a", "c"}));
    EXPECT_EQ(dlg.Delegate()->GetSearchList(), QStringList({"a", "c"}));
    EXPECT_TRUE(dlg.ImportButton(2)->isEnabled());
}

// A cell is edited in the widget library's completing line edit over the
// block names (prefix, case-sensitive); finishing stores the text.
TEST_F(BlockDialog, TheCellEditorCompletesTheBlockNames) {
    // Model and delegate are used without the dialog, so the test covers the editing flag and the
    // stored text by themselves.
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem("x"));
    CBlockTableDelegate delegate;
    delegate.SetSearchList({"1-1", "1-2", "A-1"});
    auto parent = std::make_unique<QWidget>();
    QWidget* editor =
        delegate.createEditor(parent.get(), QStyleOptionViewItem(), model.index(0, 0));
    auto* edit = qobject_cast<CCompleterLineEdit*>(editor);
    ASSERT_NE(edit, nullptr);
    // The flag is set in the model by createEditor itself, under Qt::UserRole, and must be gone
    // again once editing has finished.
    EXPECT_TRUE(model.index(0, 0).data(Qt::UserRole).toBool()) << "being edited";
    QCompleter* completer = edit->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->caseSensitivity(), Qt::CaseSensitive);
    // "1-" fits 1-1 and 1-2. The lower-case "a" then fits nothing, because A-1 differs in case.
    completer->setCompletionPrefix("1-");
    EXPECT_EQ(completer->completionCount(), 2);
    completer->setCompletionPrefix("a");
    EXPECT_EQ(completer->completionCount(), 0);
    edit->setText("1-2");
    // Emitted by hand, so neither focus nor key events are needed. The signal alone has to store
    // the text and clear the flag.
    emit edit->editingFinished();
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole).toBool());
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole).toString(), "1-2");
}

TEST_F(BlockDialog, ImportReadsNamedBlocksAndMarksTheirCards) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    // Two cards of 64 by 64 side by side. The second lies under block (0,1), whose name is refused
    // below, so it must not be marked as modified.
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 0, 64, 0, 64, 64, 1);
    files.screen = QSize(100, 70);
    MakeFile("1-1.3wCoef");
    CBlockImportExportDlg dlg(true, nullptr);
    folderAnswers = QStringList{dir.path()};
    dlg.ImportSlots(0);
    ASSERT_TRUE(dlg.ImportButton(2)->isEnabled());
    dlg.Model()->item(0, 0)->setText("1-1");
    dlg.Model()->item(0, 1)->setText("../1-1");
    // No file of this name exists in the folder, yet the read is still attempted: a typed name is
    // not checked against the folder's list, and a missing file is left to the reading call.
    dlg.Model()->item(1, 1)->setText("edge");
    // Drops earlier refreshes, so the last one checked below belongs to the import.
    host.refreshes.clear();
    dlg.ImportSlots(2);
    // The refused "../1-1" causes no call between the two reads, and "edge" is clipped to the set,
    // ending at 99,69.
    EXPECT_EQ(files.Calls(), QStringList({"ImportFromFile(1-1.3wCoef,0,0,63,63,1)",
                                          "ImportFromFile(edge.3wCoef,64,64,99,69,1)"}));
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(0, 128, 0));
    EXPECT_EQ(Colour(dlg, 0, 1), QColor(128, 0, 0));
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 0)});
    // The updated areas count from 1, unlike the block rectangles: 0 to 63 becomes 1 to 64, and 64
    // to 99 becomes 65 to 100.
    EXPECT_EQ(files.updated, QList<QRect>({QRect(QPoint(1, 1), QPoint(64, 64)),
                                           QRect(QPoint(65, 65), QPoint(100, 70))}));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);

    // A failing read turns its cell red and the import goes on.
    files.ioResult = 0x80000008;
    // Repeats the import with the same names. Cell (0,0) turns from green to red, and (1,1)
    // turning red as well shows that the first failure did not end the loop.
    dlg.ImportSlots(2);
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(128, 0, 0));
    EXPECT_EQ(Colour(dlg, 1, 1), QColor(128, 0, 0));

    // Clearing asks first, so the answer is set beforehand. It removes the name and also the red
    // left by the failed read.
    answer = CMB_Yes;
    dlg.ImportSlots(4);
    EXPECT_EQ(Cell(dlg, 0, 0), QString());
    EXPECT_EQ(Colour(dlg, 0, 0), QColor(68, 68, 68));
}

TEST_F(BlockDialog, TheBlockConfigurationRoundTrips) {
    CBlockImportExportDlg dlg(true, nullptr);
    dlg.Model()->item(0, 0)->setText("first");
    dlg.Model()->item(1, 0)->setText("second");
    const QString file = dir.filePath("blocks.xml");
    saveAnswers = QStringList{file};
    // Slot 5 saves the configuration and slot 3, further down, loads one; each takes its path from
    // the prepared answers.
    dlg.ImportSlots(5);
    // Well-formedness is asserted first, since the queries below mean nothing on a broken file.
    ASSERT_EQ(fenxtest::RunCommand("xmllint --noout '" + file.toStdString() + "'"), 0);
    EXPECT_EQ(XPath(file, "string(/BlockConfig/ScreenWidth)"), "1920");
    EXPECT_EQ(XPath(file, "string(/BlockConfig/ScreenHeight)"), "1080");
    EXPECT_EQ(XPath(file, "string(/BlockConfig/BlockWidth)"), "64");
    // All 30 * 17 = 510 cells are written, the unnamed ones included.
    EXPECT_EQ(XPath(file, "count(/BlockConfig/BlockInfos/BlockInfo)"), "510");
    // XPath counts from 1 and the cells are stored row by row: after the 30 of the first row, the
    // 31st is cell (1,0), written as RowIndex 2 and ColIndex 1.
    EXPECT_EQ(XPath(file, "string(//BlockInfo[31]/Number)"), "second");
    EXPECT_EQ(XPath(file, "string(//BlockInfo[31]/SimpleNumber)"), "second");
    EXPECT_EQ(XPath(file, "string(//BlockInfo[31]/RowIndex)"), "2");
    EXPECT_EQ(XPath(file, "string(//BlockInfo[31]/ColIndex)"), "1");
    // Holds the position of the element, not just its presence.
    EXPECT_EQ(XPath(file, "name(/BlockConfig/*[5])"), "FilePath");

    // A second dialog starts with an empty table, so the names found in it can only come from the
    // file.
    CBlockImportExportDlg again(true, nullptr);
    openAnswers = QStringList{file};
    again.ImportSlots(3);
    EXPECT_EQ(Cell(again, 0, 0), "first");
    EXPECT_EQ(Cell(again, 1, 0), "second");
    EXPECT_EQ(Cell(again, 0, 1), QString());
}

TEST_F(BlockDialog, AConfigurationIsCheckedBeforeItFillsTheTable) {
    // Each call overwrites the same c.xml. The block size is fixed at 128, different from the
    // dialog's 64, so a successful load also shows as a changed grid.
    auto write = [this](int height, const QString& infos) {
        const QString path = dir.filePath("c.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><BlockConfig>"
                        "<ScreenWidth>1920</ScreenWidth><ScreenHeight>%1</ScreenHeight>"
                        "<BlockWidth>128</BlockWidth><BlockHeight>128</BlockHeight>"
                        "<BlockInfos>%2</BlockInfos></BlockConfig>")
                    .arg(height)
                    .arg(infos)
                    .toUtf8());
        return path;
    };
    // Row and column count from 1 as in a saved file. SimpleNumber is left out, so Number alone
    // must be enough to fill a cell.
    auto info = [](int row, int col, const QString& number) {
        return QString(
                   "<BlockInfo><Number>%1</Number><RowIndex>%2</RowIndex>"
                   "<ColIndex>%3</ColIndex></BlockInfo>")
            .arg(number)
            .arg(row)
            .arg(col);
    };
    // The set being calibrated is shorter than the screen the file was
    // written for; the file is held to the height it was written with.
    files.screen = QSize(1920, 1000);
    CBlockImportExportDlg dlg(true, nullptr);
    // The grid becomes 1920 / 128 = 15 columns and 1000 / 128 = 7.8, so 8 rows. Row 0 lies before
    // the first; row 9 would exist at height 1080 (8.4, so 9 rows) but not here. The names with
    // ".." or a backslash are dropped too, without a message, and the good entries still load.
    openAnswers = QStringList{write(1080, info(1, 1, "ok") + info(0, 1, "zero") +
                                              info(9, 1, "past") + info(2, 2, "../up") +
                                              info(2, 3, "a\\b") + info(8, 15, "last"))};
    dlg.ImportSlots(3);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dlg.Rows(), 8);
    EXPECT_EQ(dlg.Cols(), 15);
    EXPECT_EQ(Cell(dlg, 0, 0), "ok");
    EXPECT_EQ(Cell(dlg, 1, 1), QString());
    EXPECT_EQ(Cell(dlg, 1, 2), QString());
    EXPECT_EQ(Cell(dlg, 7, 14), "last");

    // This height equals that of files.screen and is refused all the same, so the comparison is
    // not made with that size. The earlier table must survive the refusal.
    openAnswers = QStringList{write(1000, info(1, 1, "other"))};
    dlg.ImportSlots(3);
    EXPECT_EQ(shown, QStringList{Dlg("屏幕高度不一致，不能导入。")});
    EXPECT_EQ(Cell(dlg, 0, 0), "ok");

    // A refused file is said with its reason and leaves the table: a file
    // that is gone, GBK bytes (C4 E3) under a UTF-8 declaration on line 2,
    // and a file without the block size.
    const QString gbk = dir.filePath("gbk.xml");
    const QString bare = dir.filePath("bare.xml");
    ASSERT_TRUE(fenxtest::WriteFile(gbk.toStdString(),
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<BlockConfig><ScreenWidth>\xc4\xe3</ScreenWidth>"
                                    "</BlockConfig>"));
    ASSERT_TRUE(fenxtest::WriteFile(bare.toStdString(),
                                    "<BlockConfig><ScreenWidth>1920</ScreenWidth>"
                                    "<ScreenHeight>1080</ScreenHeight></BlockConfig>"));
    // The expected reason is built from the reader's own texts, with line number 2 put in; the
    // loop then sets it into the dialog's general failure message.
    const QString encoding =
        QCoreApplication::translate("CXmlDocumentReader", "第%1行：%2")
            .arg("2", QCoreApplication::translate("CXmlDocumentReader",
                                                  "文件中有不属于其声明编码的文字。"));
    const struct {
        QString path, reason;
    } cases[] = {
        {dir.filePath("missing.xml"), Dlg("无法读取该文件。")},
        {gbk, encoding},
        {bare, Dlg("该文件中没有分块的宽度和高度。")},
    };
    for (const auto& c : cases) {
        shown.clear();
        openAnswers = QStringList{c.path};
        dlg.ImportSlots(3);
        EXPECT_EQ(shown, QStringList{Dlg("导入失败。%1").arg(c.reason)});
        // The 8 rows come from the good load above. A failure must not resize or empty the table,
        // not even when part of the file could be read.
        EXPECT_EQ(dlg.Rows(), 8);
        EXPECT_EQ(Cell(dlg, 0, 0), "ok");
    }
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The block settings keep the grid when the size is unchanged and rebuild
// it (names lost) for a new size; clearing asks first and No keeps all.
TEST_F(BlockDialog, BlockSettingsAndClearingKeepTheTableUnlessItChanges) {
    CBlockImportExportDlg exporting(false, nullptr);
    exporting.Model()->item(0, 0)->setText("kept");
    // The handler confirms the block settings with the size untouched; the name typed over "1-1"
    // has to remain.
    OnDialog<CRegionSelectDlg>([](CRegionSelectDlg*) {});
    exporting.ExportSlots(0);
    EXPECT_EQ(Cell(exporting, 0, 0), "kept");
    // A block that is not square: 1920 / 128 is 15 columns, and 1080 / 100 = 10.8 becomes 11 rows.
    // Rebuilding an export grid fills in the default names again, so "kept" gives way to "1-1".
    OnDialog<CRegionSelectDlg>([](CRegionSelectDlg* d) { d->SetBlockSize(QSize(128, 100)); });
    exporting.ExportSlots(0);
    EXPECT_EQ(exporting.Cols(), 15);
    EXPECT_EQ(exporting.Rows(), 11);
    EXPECT_EQ(Cell(exporting, 0, 0), "1-1");

    CBlockImportExportDlg importing(true, nullptr);
    importing.Model()->item(1, 1)->setText("a");
    answer = CMB_No;
    importing.ImportSlots(4);
    EXPECT_EQ(Cell(importing, 1, 1), "a");
    // Exactly one message so far, the question itself. The block settings above showed none.
    EXPECT_EQ(shown, QStringList{Dlg("是否要清除表格内的所有编辑信息？")});
    answer = CMB_Yes;
    importing.ImportSlots(4);
    EXPECT_EQ(Cell(importing, 1, 1), QString());
    EXPECT_EQ(Colour(importing, 1, 1), QColor(68, 68, 68));
}

}  // namespace
}  // namespace calitest
