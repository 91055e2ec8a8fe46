// Coefficient exports and the import by receiving card: file and folder
// names, the kinds offered and written, and what each outcome reports.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include "TestEnv.h"

#include "CoefFileFakes.h"
#include "CustomSpinBox.h"
#include "ImportExportManage.h"
#include "RegionSelectDlg.h"

namespace calitest {
namespace {

using calibration::CImportExportManage;
using calibration::enImportDefault;
using calibration::SCardInfo;

using CoefExport = CCoefFileFixture;

// Looks the text up in the same context string as the expected messages, so a check holds with or
// without a translator installed. The literal passed in is the lookup key and has to match
// character for character.
QString Msg(const char* text) {
    return QCoreApplication::translate("CImportExportManage", text);
}

QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// No save answer is queued in this test, so no call gets a path to write. What is checked is the
// offer itself, recorded in `saves` as title, suggested path and filter list joined by bars.
TEST_F(CoefExport, RectangleNameAndTheFloatKindUpToTenMillionPixels) {
    files.chroma = true;
    CImportExportManage manage(parent.get());
    const QString title = Msg("导出...");
    // Both corners of a QRect built from two points are inside it, so this is 256 by 128 pixels.
    // The suggested name gives the one-based left and top followed by width and height:
    // (1,1,256,128).
    QRect rect(QPoint(0, 0), QPoint(255, 127));
    EXPECT_EQ(manage.ExportByRegion(rect), long(0xE0831021));
    // This constructor takes x, y, width and height. 4000 * 2500 is exactly 10,000,000 and still
    // gets the float filter; one more column makes 10,002,500 and the float filter is gone.
    QRect edge(0, 0, 4000, 2500);
    manage.ExportByRegion(edge);
    QRect over(0, 0, 4001, 2500);
    manage.ExportByRegion(over);
    EXPECT_EQ(saves, QStringList({
                         title + "|" + Desktop() + "/(1,1,256,128).9wCoef|*.9wCoef;;*.9fCoef",
                         title + "|" + Desktop() + "/(1,1,4000,2500).9wCoef|*.9wCoef;;*.9fCoef",
                         title + "|" + Desktop() + "/(1,1,4001,2500).9wCoef|*.9wCoef",
                     }));
    EXPECT_TRUE(shown.isEmpty());

    saves.clear();
    // Leaving chroma mode changes both offered kinds from 9 to 3. Without an answer the whole
    // export returns 0x80000008, where the region export returned 0xE0831021; neither shows a
    // message.
    files.chroma = false;
    EXPECT_EQ(manage.ExportAll(parent.get()), long(0x80000008));
    EXPECT_EQ(saves, QStringList{title + "|" + Desktop() + "/new.3wCoef|*.3wCoef;;*.3fCoef"});
    EXPECT_TRUE(shown.isEmpty());
}

// The whole set in chroma mode is offered as new.9wCoef on the desktop, the
// float kind only while the screen stays within ten million pixels.
TEST_F(CoefExport, TheWholeChromaSetIsOfferedAsNew9wCoef) {
    files.chroma = true;
    CImportExportManage manage(parent.get());
    const QString title = Msg("导出...");
    // For a whole export the limit is measured on the screen size, since no rectangle is passed:
    // 4000 by 2500 is just inside it, 4001 by 2500 just outside.
    files.screen = QSize(4000, 2500);
    EXPECT_EQ(manage.ExportAll(parent.get()), long(0x80000008));
    files.screen = QSize(4001, 2500);
    EXPECT_EQ(manage.ExportAll(parent.get()), long(0x80000008));
    EXPECT_EQ(saves, QStringList({title + "|" + Desktop() + "/new.9wCoef|*.9wCoef;;*.9fCoef",
                                  title + "|" + Desktop() + "/new.9wCoef|*.9wCoef"}));
    EXPECT_TRUE(shown.isEmpty());
}

// A path without a suffix takes the one from the chosen filter, and a suffix already in the path
// wins over that filter. The suffix then picks the writer.
TEST_F(CoefExport, TheSuffixFollowsTheChosenFilterOrWhatWasTyped) {
    files.chroma = true;
    CImportExportManage manage(parent.get());
    QRect rect(QPoint(10, 20), QPoint(29, 39));
    saveAnswers = QStringList{"/a/part"};
    // The filter stays on the float kind for all three exports, so the second and third show the
    // typed suffix overriding it. 9BCoef is accepted when typed although the save dialog's filter
    // list does not offer it.
    chosenFilter = "*.9fCoef";
    EXPECT_EQ(manage.ExportByRegion(rect), 0);
    saveAnswers = QStringList{"/a/part.9BCoef"};
    EXPECT_EQ(manage.ExportByRegion(rect), 0);
    saveAnswers = QStringList{"/a/part.9wCoef"};
    EXPECT_EQ(manage.ExportByRegion(rect), 0);
    // The rectangle reaches the writers as zero-based inclusive corners, 10,20 to 29,39, which is
    // 20 by 20 pixels. Unlike the suggested file name, it is not shifted by one.
    EXPECT_EQ(files.Calls(), QStringList({"Compress9FloatsRegion(/a/part.9fCoef,10,20,29,39)",
                                          "Compress9BytesRegion(/a/part.9BCoef,10,20,29,39,2)",
                                          "ExportFileArea(/a/part.9wCoef,9wCoef,10,20,29,39,1)"}));
    EXPECT_EQ(shown, QStringList({Msg("导出成功。"), Msg("导出成功。"), Msg("导出成功。")}));

    // A kind of the other mode is refused; a failing writer is reported.
    files.calls.clear();
    shown.clear();
    // The set is still in chroma mode, so a 3-kind suffix is turned down before any writer is
    // called, with its own code and a message about the format.
    saveAnswers = QStringList{"/a/part.3wCoef"};
    EXPECT_EQ(manage.ExportByRegion(rect), long(0xE083200A));
    EXPECT_EQ(shown, QStringList{Msg("请选择正确的文件格式。")});
    EXPECT_TRUE(files.Calls().isEmpty());
    shown.clear();
    // The writer's result is handed back unchanged to the caller, while the user sees just the
    // general failure text.
    files.ioResult = 0xE0830001;
    saveAnswers = QStringList{"/a/all"};
    chosenFilter = "*.9wCoef";
    EXPECT_EQ(manage.ExportAll(parent.get()), long(0xE0830001));
    EXPECT_EQ(files.Calls(), QStringList{"ExportFile(/a/all.9wCoef,9wCoef,0)"});
    EXPECT_EQ(shown, QStringList{Msg("导出失败。")});
}

// The area typed in the region dialog counts from 1: X 11, Y 21, 20 by 20
// is the pixel rectangle (10, 20) to (29, 39), offered under its own name;
// a brightness set typed with the float suffix goes to the 3-float writer.
TEST_F(CoefExport, TheTypedAreaIsOneBasedAndBrightnessFloatsHaveTheirWriter) {
    files.chroma = false;
    CImportExportManage manage(parent.get());
    // ExportArea blocks in a modal dialog, so the answer has to be queued before the call. The
    // zero timer fires once the dialog's own event loop runs, and by then the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CRegionSelectDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // Boxes 2 and 3 hold the size, boxes 0 and 1 the one-based X and Y.
        dlg->GetSpinBox(2)->setValue(20);
        dlg->GetSpinBox(3)->setValue(20);
        dlg->GetSpinBox(0)->setValue(11);
        dlg->GetSpinBox(1)->setValue(21);
        dlg->accept();
    });
    saveAnswers = QStringList{"/a/part.3wCoef"};
    EXPECT_EQ(manage.ExportArea(), 0);
    ASSERT_EQ(saves.size(), 1);
    // The name keeps the values as typed, and the rectangle given to the writer is converted: 11 -
    // 1 = 10 and 10 + 20 - 1 = 29 across, 21 - 1 = 20 and 20 + 20 - 1 = 39 down.
    EXPECT_TRUE(saves[0].contains("/(11,21,20,20).3wCoef|")) << saves[0].toStdString();
    EXPECT_EQ(files.Calls(), QStringList{"ExportFileArea(/a/part.3wCoef,3wCoef,10,20,29,39,1)"});

    files.calls.clear();
    saveAnswers = QStringList{"/a/all.3fCoef"};
    EXPECT_EQ(manage.ExportAll(parent.get()), 0);
    EXPECT_EQ(files.Calls(), QStringList{"Compress3Floats(/a/all.3fCoef)"});
}

// A coefficient file the user made read-only is refused (the writer's
// result for a temporary it may not make) and the message names it, the
// linked file when exported through a link; the file stays as it was.
TEST_F(CoefExport, AReadOnlyFileIsNamedInTheMessage) {
    files.chroma = true;
    ASSERT_TRUE(QDir(dir.path()).mkpath("shared"));
    const QString real = dir.filePath("shared/all.9wCoef");
    const QString link = dir.filePath("all.9wCoef");
    ASSERT_TRUE(fenxtest::WriteFile(real.toStdString(), "previous"));
    // Mode 0444 takes the write permission from everyone. chmod needs the path in the file
    // system's encoding, hence encodeName.
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(real, link));
    // Sets the result the writer reports for the exports below. The mode of the real file is what
    // the message choice can then look at.
    files.ioResult = 0xE0830012;
    CImportExportManage manage(parent.get());
    const QString text =
        Msg("校正系数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。");
    QRect rect(QPoint(10, 20), QPoint(29, 39));
    // Both ways of exporting are tried on the file and on the link to it. The two expected
    // messages name the real path in either round, so the link has to be resolved before the text
    // is built.
    for (const QString& path : {real, link}) {
        shown.clear();
        saveAnswers = QStringList{path};
        EXPECT_EQ(manage.ExportAll(parent.get()), long(0xE0830012));
        saveAnswers = QStringList{path};
        EXPECT_EQ(manage.ExportByRegion(rect), long(0xE0830012));
        EXPECT_EQ(shown, QStringList({text.arg(real), text.arg(real)})) << path.toStdString();
        EXPECT_EQ(fenxtest::ReadFile(real.toStdString()), "previous");
    }
    // Any other failure, also over a writable file, keeps the plain text.
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0644), 0);
    // The writer still returns 0xE0830012, but the file is writable again. The read-only text
    // therefore depends on the state of the file and not on the code alone.
    shown.clear();
    saveAnswers = QStringList{real};
    manage.ExportAll(parent.get());
    EXPECT_EQ(shown, QStringList{Msg("导出失败。")});
}

// Packing the set for a file runs off the GUI thread under a bar, whole or
// by region.
TEST_F(CoefExport, ExportsRunOffTheGuiThread) {
    files.chroma = true;
    CImportExportManage manage(parent.get());
    saveAnswers = QStringList{"/a/all.9fCoef"};
    EXPECT_EQ(manage.ExportAll(parent.get()), 0);
    // A null thread would also differ from the current one, so the null check is needed to prove
    // that the writer ran at all.
    EXPECT_NE(files.ioThread, nullptr);
    EXPECT_NE(files.ioThread, QThread::currentThread());
    EXPECT_EQ(bars, 1);
    // Reset so that the region export has to record a thread of its own; otherwise the value left
    // by the first export would satisfy the checks.
    files.ioThread = nullptr;
    QRect rect(QPoint(10, 20), QPoint(29, 39));
    saveAnswers = QStringList{"/a/part.9BCoef"};
    EXPECT_EQ(manage.ExportByRegion(rect), 0);
    EXPECT_NE(files.ioThread, nullptr);
    EXPECT_NE(files.ioThread, QThread::currentThread());
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(files.Calls(), QStringList({"Compress9Floats(/a/all.9fCoef)",
                                          "Compress9BytesRegion(/a/part.9BCoef,10,20,29,39,2)"}));
}

// With an empty selection the export ends before a save dialog opens, and it does so silently.
// With a selection it goes on like a region export, including the one-based name.
TEST_F(CoefExport, SelectionExportNeedsASelection) {
    CImportExportManage manage(parent.get());
    files.rectSel = QRect();
    EXPECT_EQ(manage.ExportSelectedRegion(), long(0x80000008));
    EXPECT_TRUE(saves.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    files.rectSel = QRect(QPoint(0, 0), QPoint(255, 127));
    manage.ExportSelectedRegion();
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(saves[0].contains("/(1,1,256,128).3wCoef|"));
}

// Sets up cards on two senders, with the first one current. Its cards are 1-1 and 1-2 on the first
// port and 2-1 on the second; the card on the other sender must not turn up in any result. The
// import tests use the same layout.
class CoefExportByReceiver : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        CSender* s = NewSender(2);
        // The sender's offset and the port's offset are both added to a card's own rectangle. Card
        // 2-1 starts at 0,0 on its port and so lands at 10,64 on the screen, ending at 73,127.
        s->SetOffset(QSize(10, 0));
        Project().SetCurrentSender(0);
        cs.offsets[{0, 1}] = QPoint(0, 64);
        cards.AddCard(0, 0, 0, QRect(0, 0, 64, 64));
        cards.AddCard(0, 0, 1, QRect(64, 0, 64, 64));
        cards.AddCard(0, 1, 0, QRect(0, 0, 64, 64));
        cards.AddCard(1, 0, 0, QRect(0, 0, 64, 64));
        // One answer serves one folder dialog. A test that exports or imports a second time has to
        // queue another, or the dialog counts as cancelled.
        folderAnswers = QStringList{dir.path()};
        files.chroma = true;
    }
    // The folder the next per-receiver export makes.
    QString NextFolder() const {
        return QString("Processor-%1").arg(CImportExportManage::ExportTimes() + 1);
    }
};

TEST_F(CoefExportByReceiver, OneFilePerCardOfTheCurrentSenderInANewNumberedFolder) {
    const QString folder = NextFolder();
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), 0);
    const QString base = dir.path() + "/" + folder + "/";
    // File names count port and card from 1. Card 1-2 starts 64 pixels into the port: 10 + 64 = 74
    // on the left and 74 + 63 = 137 on the right.
    EXPECT_EQ(files.Calls(), QStringList({"ExportToFile(" + base + "1-1.9wCoef,10,0,73,63)",
                                          "ExportToFile(" + base + "1-2.9wCoef,74,0,137,63)",
                                          "ExportToFile(" + base + "2-1.9wCoef,10,64,73,127)"}));
    EXPECT_TRUE(QDir(base).exists());
    EXPECT_EQ(shown, QStringList{Msg("导出成功。")});

    // The next export makes the next folder; floats go by region.
    files.calls.clear();
    const QString second = NextFolder();
    EXPECT_NE(second, folder);
    folderAnswers = QStringList{dir.path()};
    EXPECT_EQ(manage.ExportRcv("9fCoef", parent.get()), 0);
    ASSERT_EQ(files.Calls().size(), 3);
    EXPECT_EQ(files.Calls()[0],
              "Compress9FloatsRegion(" + dir.path() + "/" + second + "/1-1.9fCoef,10,0,73,63)");
}

TEST_F(CoefExportByReceiver, AnExistingFolderIsReplacedOnlyAfterYes) {
    QStringList asked;
    StandardButton reply = CMB_No;
    // The hook holds `reply` by reference, so changing the variable later changes the answer.
    // Boxes that offer Yes are treated as the overwrite question; others, such as the final
    // result, are closed with OK.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(box->Buttons() & CMB_Yes ? reply : CMB_Ok);
    });
    CImportExportManage manage(parent.get());
    QString folder = NextFolder();
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    const QString stale = MakeFile(folder + "/old.txt");
    // Declining returns 0 like a success, so the untouched file and the empty call list are what
    // show that nothing was written.
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), 0);
    EXPECT_EQ(asked, QStringList{Msg("存在同名文件夹%1 是否覆盖").arg(folder)});
    EXPECT_TRUE(QFile::exists(stale));
    EXPECT_TRUE(files.Calls().isEmpty());

    asked.clear();
    reply = CMB_Yes;
    // Asked for again, so that the prepared folder matches the next export whether or not the
    // declined one moved the counter on.
    folder = NextFolder();
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    const QString replaced = MakeFile(folder + "/old.txt");
    folderAnswers = QStringList{dir.path()};
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), 0);
    EXPECT_EQ(asked,
              QStringList({Msg("存在同名文件夹%1 是否覆盖").arg(folder), Msg("导出成功。")}));
    // The old folder is removed with its contents and made anew; the new files are not merged into
    // it.
    EXPECT_FALSE(QFile::exists(replaced));
    EXPECT_TRUE(QDir(dir.path() + "/" + folder).exists());
    EXPECT_EQ(files.Calls().size(), 3);
}

// A link where the folder would go is replaced by the folder; what it leads
// to keeps its files.
TEST_F(CoefExportByReceiver, AnExistingLinkIsReplacedNotTheFolderItLeadsTo) {
    QStringList asked;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(box->Buttons() & CMB_Yes ? CMB_Yes : CMB_Ok);
    });
    CImportExportManage manage(parent.get());
    const QString folder = NextFolder();
    ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
    const QString kept = MakeFile("elsewhere/kept.txt");
    // The first argument is the target and the second the link, which gets the very name the
    // export is about to use. Removing the contents through that name would empty the folder
    // "elsewhere".
    ASSERT_TRUE(QFile::link(dir.path() + "/elsewhere", dir.path() + "/" + folder));
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), 0);
    EXPECT_EQ(asked,
              QStringList({Msg("存在同名文件夹%1 是否覆盖").arg(folder), Msg("导出成功。")}));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFileInfo(dir.path() + "/" + folder).isSymLink());
    EXPECT_EQ(files.Calls().size(), 3);
}

// The kind was checked only after the old folder was gone.
TEST_F(CoefExportByReceiver, AKindItCannotWriteKeepsTheExistingFolder) {
    QStringList asked;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(box->Buttons() & CMB_Yes ? CMB_Yes : CMB_Ok);
    });
    CImportExportManage manage(parent.get());
    const QString folder = NextFolder();
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    const QString old = MakeFile(folder + "/1-1.9wCoef");
    // 9BCoef is writable by region but not per receiver. The failure text is the sole box shown,
    // so the kind is turned down before the overwrite question and before anything is removed.
    EXPECT_EQ(manage.ExportRcv("9BCoef", parent.get()), long(0x80000008));
    EXPECT_EQ(asked, QStringList{Msg("导出失败。")});
    EXPECT_TRUE(QFile::exists(old));
    EXPECT_TRUE(files.Calls().isEmpty());
}

TEST_F(CoefExportByReceiver, AnExportThatWritesNothingFails) {
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ExportRcv("9BCoef", parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Msg("导出失败。")});
    EXPECT_TRUE(files.Calls().isEmpty());

    // A folder that cannot be made.
    shown.clear();
    // The chosen "folder" is an ordinary file, and no directory can be created beneath it.
    const QString blocker = MakeFile("blocker");
    folderAnswers = QStringList{blocker};
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Msg("导出失败。")});

    // Nothing detected: said so, and no folder is asked for.
    shown.clear();
    folders.clear();
    // An offline sender and a sender without cards have different codes and messages. Both are
    // found before the folder dialog, which is why `folders` stays empty to the end.
    cs.At(0).online = false;
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), long(0xE0831222));
    EXPECT_EQ(shown, QStringList{Msg("没有探测到选择的主控。")});
    cs.At(0).online = true;
    cards.counts.clear();
    shown.clear();
    EXPECT_EQ(manage.ExportRcv("9wCoef", parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Msg("没有探测到接收卡，不能导入。")});
    EXPECT_TRUE(folders.isEmpty());
}

using CoefImportByReceiver = CoefExportByReceiver;

// Port and card are passed from 0 and matched against names counted from 1. For card 1-1 both a
// .9wCoef and a .txt file exist, and the first in name order is taken, '9' coming before 't'.
TEST_F(CoefImportByReceiver, FilesAreMatchedByPortAndCardInNameOrder) {
    MakeFile("1-1.txt");
    MakeFile("1-1.9wCoef");
    MakeFile("1-2");
    MakeFile("3-1.9wCoef");
    // A directory with a fitting name is no match, so card 2-1 counts as having no file.
    QDir(dir.path()).mkpath("2-1.9wCoef");
    files.fileSize = QSize(64, 64);
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.FindImportRcvFile(0, 0, dir.path() + "/"), dir.path() + "/1-1.9wCoef");
    EXPECT_EQ(manage.FindImportRcvFile(1, 0, dir.path() + "/"), QString());
    // A link is passed over: 2-2.9wCoef links to a file, 2-2.txt is taken.
    MakeFile("target.9wCoef");
    // The link comes first in name order and would be taken if links were allowed.
    ASSERT_TRUE(QFile::link(dir.path() + "/target.9wCoef", dir.path() + "/2-2.9wCoef"));
    MakeFile("2-2.txt");
    EXPECT_EQ(manage.FindImportRcvFile(1, 1, dir.path() + "/"), dir.path() + "/2-2.txt");

    QList<SCardInfo> failed;
    QList<SCardInfo> succeeded;
    EXPECT_EQ(manage.DoImportRcv(enImportDefault, &failed, &succeeded), 0);
    ASSERT_EQ(succeeded.size(), 1);
    EXPECT_EQ(succeeded[0].port, 0);
    EXPECT_EQ(succeeded[0].receiver, 0);
    // Card 1-2 has a file that cannot be used and is listed as failed. Card 2-1 has no file and is
    // in neither list, so a missing file is not a failure.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].receiver, 1);
    // The size read from the file, 64 by 64, fits the card. The import gets the card's place on
    // the screen, 10,0 to 73,63, the same rectangle the export uses.
    EXPECT_EQ(files.Calls(), QStringList({"Size9F", "ImportFromFile(1-1.9wCoef,10,0,73,63,1)"}));
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 0)});
    // A single update is recorded, with a rectangle of 1920 by 1080 and not the card's 64 by 64.
    EXPECT_EQ(files.updated, QList<QRect>{QRect(1, 1, 1920, 1080)});

    folderAnswers = QStringList{dir.path()};
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    // Card 1-2 kept its coefficients: said, not a plain success.
    EXPECT_EQ(shown, QStringList{Msg("接收卡%1导入失败，其余接收卡导入成功。").arg("1-2")});
}

// Three cards of the sender, the second's file unreadable: the first and the
// third are still imported and marked, the second is named.
TEST_F(CoefImportByReceiver, TheSecondOfThreeCardsFailingIsNamedAndTheOthersImported) {
    MakeFile("1-1.9wCoef");
    MakeFile("1-2");
    MakeFile("2-1.9wCoef");
    files.fileSize = QSize(64, 64);
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    // The outer parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. The keys are built from zero-based sender, port and card, so the second one
    // is card 2-1.
    EXPECT_EQ(files.modified, (QList<unsigned int>{CaliCardKey(0, 0, 0), CaliCardKey(0, 1, 0)}));
    EXPECT_EQ(shown, QStringList{Msg("接收卡%1导入失败，其余接收卡导入成功。").arg("1-2")});
}

// ImportRcv returns 0 for most outcomes here, even when nothing was imported, so the message is
// what tells them apart. The cancelled dialog is the exception, with a code and no message.
TEST_F(CoefImportByReceiver, TheFinalMessageTellsWhatHappened) {
    CImportExportManage manage(parent.get());
    // No file for any card.
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    EXPECT_EQ(shown, QStringList{Msg("没有找到可用的校正系数文件。")});
    // Files of the wrong size only.
    shown.clear();
    MakeFile("1-1.9wCoef");
    // The cards are 64 by 64, so a file of 64 by 32 is refused. With no card imported the text is
    // the plain failure and not the one naming single cards.
    files.fileSize = QSize(64, 32);
    folderAnswers = QStringList{dir.path()};
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    EXPECT_EQ(shown, QStringList{Msg("导入失败。")});
    // Cancelled: nothing shown.
    shown.clear();
    // The folder answer was used up by the import before, so this dialog returns no folder.
    EXPECT_EQ(manage.ImportRcv(enImportDefault), long(0xE0831021));
    EXPECT_TRUE(shown.isEmpty());
    // Not detected: no folder dialog.
    folders.clear();
    cs.At(0).online = false;
    // The same state makes ExportRcv return 0xE0831222; the import reports it through the message
    // alone.
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    EXPECT_EQ(shown, QStringList{Msg("没有探测到选择的主控。")});
    cs.At(0).online = true;
    cards.counts.clear();
    shown.clear();
    EXPECT_EQ(manage.ImportRcv(enImportDefault), 0);
    EXPECT_EQ(shown, QStringList{Msg("没有探测到接收卡，不能导入。")});
    EXPECT_TRUE(folders.isEmpty());
}

}  // namespace
}  // namespace calitest
