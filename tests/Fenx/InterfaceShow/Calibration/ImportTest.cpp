// Coefficient imports: the kind goes by the exact suffix, sizes are checked
// before anything is read, large text files are read on a worker, and the
// cards under what was read are marked.
#include "CoefFileFakes.h"
#include "ImportExportManage.h"
#include "RegionSelectDlg.h"
#include "RuntimeData.h"

namespace calitest {
namespace {

using calibration::CImportExportManage;
using calibration::enImportCcCoef;
using calibration::enImportDefault;
using calibration::EnImportStyle;
using calibration::enImportTxt;

using CoefImport = CCoefFileFixture;

// Expected as the bare literal, while the other messages in these tests are looked up through Tr
// in the CImportExportManage context.
const char* kFormat = "请选择正确的文件格式。";

// One row of the dispatch table: the mode, the file suffix as typed, and the calls the fakes
// should record, in order.
struct SDispatch {
    bool chroma;
    const char* suffix;
    QStringList calls;  // empty: the kind is refused
};

// Runs each suffix through DoImportAll in both modes and compares the recorded calls. The same
// suffix can take another path when the mode changes: 9fCoef is cut down to three floats in
// brightness mode but read straight in chroma mode, and 3fCoef the other way round.
TEST_F(CoefImport, WholeImportGoesByTheExactSuffix) {
    // Binary kinds take their size from a size call, text kinds from what the reader reports. Both
    // are set to 100 x 50 so that one expected rectangle serves every accepted row.
    files.fileSize = QSize(100, 50);
    files.readSize = QSize(100, 50);
    // The last argument of the VU and Txt calls is the opposite of the mode: 1 in brightness, 0 in
    // chroma. Rows such as 3WCOEF show that the match is case-sensitive, and their empty lists
    // show that not even the size is read for a refused kind.
    const QList<SDispatch> table = {
        {false, "3wCoef", {"Size3F", "ImportFile(f.3wCoef,3wCoef,100,50)"}},
        {false, "3fCoef", {"Size3F", "ImportFile(f.3fCoef,3fCoef,100,50)"}},
        {false, "9fCoef", {"Size9F", "Import9FloatsTo3(f.9fCoef)"}},
        {false, "9BCoef", {"Size9B", "Import9Bytes(f.9BCoef)"}},
        {false, "3BCoef", {"Size3B", "Import3Bytes(f.3BCoef)"}},
        {false, "ccCoef", {"VU(f.ccCoef,1)"}},
        {false, "vu3", {"VU(f.vu3,1)"}},
        {false, "txt", {"Txt(f.txt,1)"}},
        {false, "9wCoef", {}},
        {false, "3WCOEF", {}},
        {true, "9wCoef", {"Size9F", "ImportFile(f.9wCoef,9wCoef,100,50)"}},
        {true, "9fCoef", {"Size9F", "ImportFile(f.9fCoef,9fCoef,100,50)"}},
        {true, "9BCoef", {"Size9B", "Import9Bytes(f.9BCoef)"}},
        {true, "3fCoef", {"Size3F", "Import3FloatsTo9(f.3fCoef)"}},
        {true, "3BCoef", {"Size3B", "Import3Bytes(f.3BCoef)"}},
        {true, "vu3", {"VU(f.vu3,0)"}},
        {true, "txt", {"Txt(f.txt,0)"}},
        {true, "3wCoef", {}},
        {true, "9WCOEF", {}},
    };
    for (const SDispatch& d : table) {
        SCOPED_TRACE(QString("%1 %2").arg(d.chroma).arg(d.suffix).toStdString());
        files.chroma = d.chroma;
        // Calls and messages pile up in the fixture, so they are emptied per row; otherwise a row
        // would be compared with the leftovers of the one before.
        files.calls.clear();
        shown.clear();
        openAnswers = QStringList{MakeFile(QString("f.") + d.suffix)};
        CImportExportManage manage(parent.get());
        QRect rect;
        CCustomProgressbar* bar = nullptr;
        const long r = manage.DoImportAll(enImportDefault, rect, parent.get(), bar);
        // The import hands the bar out by reference and the caller has to delete it. It may still
        // be null here, which delete accepts.
        delete bar;
        EXPECT_EQ(files.Calls(), d.calls);
        if (d.calls.isEmpty()) {
            // The literal does not fit an int and so is unsigned; the cast brings it to the type
            // of r.
            EXPECT_EQ(r, long(0xE083200A));
            EXPECT_EQ(shown, QStringList{kFormat});
        } else {
            EXPECT_EQ(r, 0);
            // The rectangle counts from 1, so for a file of 100 x 50 its far corner is (100, 50),
            // the size itself.
            EXPECT_EQ(rect, QRect(1, 1, 100, 50));
            EXPECT_TRUE(shown.isEmpty());
        }
    }
}

// No answer is queued for the file dialog, so each call ends there, after the title and filter
// have been recorded. The order of the calls is the order of the expected list.
TEST_F(CoefImport, FiltersFollowTheStyleAndTheMode) {
    CImportExportManage manage(parent.get());
    QRect rect;
    CCustomProgressbar* bar = nullptr;
    manage.DoImportAll(enImportDefault, rect, parent.get(), bar);
    files.chroma = true;
    manage.DoImportAll(enImportDefault, rect, parent.get(), bar);
    manage.DoImportArea(enImportDefault, rect, bar, parent.get());
    manage.DoImportAll(enImportTxt, rect, parent.get(), bar);
    manage.DoImportAll(enImportCcCoef, rect, parent.get(), bar);
    // A value outside the named styles gets the same filter as the default style; the mode is
    // still chroma, so the nine-value kinds come first.
    manage.DoImportAll(EnImportStyle(7), rect, parent.get(), bar);
    const QString title = Tr("CImportExportManage", "导入...");
    // The strings are compared exactly, including the blank before *.ccCoef that the area import
    // has and the whole import has not.
    EXPECT_EQ(opens, QStringList({
                         title + "|*3wCoef;;*.3fCoef;;*.3BCoef;;*.9fCoef;;*.9BCoef;;*.ccCoef",
                         title + "|*9wCoef;;*.9fCoef;;*.9BCoef;;*.ccCoef;;*.3fCoef;;*.3BCoef",
                         title + "|*9wCoef;;*.9fCoef;;*.9BCoef;; *.ccCoef;;*.3fCoef;;*.3BCoef",
                         title + "|*.txt",
                         title + "|*.ccCoef",
                         title + "|*9wCoef;;*.9fCoef;;*.9BCoef;;*.ccCoef;;*.3fCoef;;*.3BCoef",
                     }));
}

// With no answer queued the file dialog counts as cancelled. All four imports then return the same
// code, and nothing is shown, read or marked.
TEST_F(CoefImport, ACancelledFileDialogEndsEveryImportSilently) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    // The cabinet import needs a current sender and one selected card before it gets as far as the
    // file dialog.
    SelectOnPage(Card(s, 0, 0, 0, 256, 64, 0));
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ImportAll(enImportDefault, parent.get()), long(0xE0831021));
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), long(0xE0831021));
    QRect module(0, 0, 32, 32);
    EXPECT_EQ(manage.ImportByCustomModule(enImportDefault, module, parent.get()), long(0xE0831021));
    // The module rectangle is passed by reference and moved by one on success; a cancelled import
    // has to leave it as it was.
    EXPECT_EQ(module, QRect(0, 0, 32, 32));
    // The start-point dialog is accepted unchanged here, so that the area import goes on to the
    // file dialog.
    OnDialog<CRegionSelectDlg>(nullptr);
    EXPECT_EQ(manage.ImportArea(enImportDefault, parent.get()), long(0xE0831021));
    // One file dialog per import shows that each was ended by the cancel and not by an earlier
    // check.
    EXPECT_EQ(opens.size(), 4);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(files.Calls().isEmpty());
    EXPECT_TRUE(files.modified.isEmpty());
}

// Closing the start-point dialog ends the area import with success and no
// message, before any file dialog.
TEST_F(CoefImport, AreaImportEndsQuietlyWhenTheStartPointIsNotGiven) {
    CImportExportManage manage(parent.get());
    // The false makes the start-point dialog end without being accepted; with the default the
    // import would go on to the file dialog.
    OnDialog<CRegionSelectDlg>(nullptr, false);
    EXPECT_EQ(manage.ImportArea(enImportDefault, parent.get()), 0);
    EXPECT_TRUE(opens.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(files.Calls().isEmpty());
    EXPECT_TRUE(files.modified.isEmpty());
}

// Checks both sides of the limit of 1024 * 1024 = 1048576 bytes: one byte less is read on the
// calling thread without a bar, exactly the limit goes to a worker with progress.
TEST_F(CoefImport, VuFilesOfOneMebibyteOrMoreAreReadOnAWorker) {
    files.readSize = QSize(10, 10);
    CImportExportManage manage(parent.get());
    QRect rect;
    CCustomProgressbar* bar = nullptr;
    openAnswers = QStringList{MakeFile("small.vu3", 1048575)};
    EXPECT_EQ(manage.DoImportAll(enImportDefault, rect, parent.get(), bar), 0);
    EXPECT_EQ(files.readerThread, QThread::currentThread());
    EXPECT_EQ(files.readerProgress, nullptr);
    EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(bars, 0);

    openAnswers = QStringList{MakeFile("large.vu3", 1048576)};
    EXPECT_EQ(manage.DoImportAll(enImportDefault, rect, parent.get(), bar), 0);
    EXPECT_NE(files.readerThread, QThread::currentThread());
    EXPECT_NE(files.readerProgress, nullptr);
    // Asserted, not just expected, since the bar is dereferenced below.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bars, 1);
    // The worker hands back the size it read; the bar runs to 90.
    EXPECT_EQ(rect, QRect(1, 1, 10, 10));
    EXPECT_EQ(bar->GetProgressWatcher()->rangeEnd, 90);
    delete bar;
}

// A compressed file of a mebibyte or more is unpacked off the GUI thread
// under a bar (a 4K chroma file takes a good part of a second); a smaller
// one is read in place.
TEST_F(CoefImport, LargeCompressedFilesAreReadOffTheGuiThread) {
    // These kinds report their size through the size call, so fileSize is set and not readSize.
    files.fileSize = QSize(100, 50);
    files.chroma = true;
    // In chroma mode the two kinds go through different readers, ImportFile for 9fCoef and
    // Import9Bytes for 9BCoef, so the thread has to be checked for each.
    for (const char* suffix : {"9fCoef", "9BCoef"}) {
        SCOPED_TRACE(suffix);
        CImportExportManage manage(parent.get());
        QRect rect;
        CCustomProgressbar* bar = nullptr;
        // The bars are counted across the whole fixture; starting from zero makes the count of 1
        // below belong to this suffix.
        bars = 0;
        openAnswers = QStringList{MakeFile(QString("small.") + suffix, 1048575)};
        EXPECT_EQ(manage.DoImportAll(enImportDefault, rect, parent.get(), bar), 0);
        EXPECT_EQ(files.ioThread, QThread::currentThread());
        EXPECT_EQ(bar, nullptr);
        openAnswers = QStringList{MakeFile(QString("large.") + suffix, 1048576)};
        EXPECT_EQ(manage.DoImportAll(enImportDefault, rect, parent.get(), bar), 0);
        EXPECT_NE(files.ioThread, QThread::currentThread());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bars, 1);
        EXPECT_EQ(rect, QRect(1, 1, 100, 50));
        delete bar;
        // DoImportArea gets the same pointer by reference. Left dangling, it would satisfy the
        // check for a new bar even if none was made, and would then be deleted twice.
        bar = nullptr;
        // The same at a typed start point.
        rect = QRect(9, 4, 1, 1);
        openAnswers = QStringList{MakeFile(QString("large.") + suffix, 1048576)};
        EXPECT_EQ(manage.DoImportArea(enImportDefault, rect, bar, parent.get()), 0);
        EXPECT_NE(files.ioThread, QThread::currentThread());
        EXPECT_NE(bar, nullptr);
        delete bar;
    }
}

// Follows one whole import through to the selection, the marked cards, the message and the
// refresh, then repeats it with a smaller set and with a failing reader.
TEST_F(CoefImport, WholeImportSelectsWhatItReadAndMarksTheCardsUnderIt) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 0, 64, 0, 64, 64, 1);
    // The file covers columns 0 to 99, so this card starts one pixel past what was read and must
    // stay unmarked. The card at 64 is covered in part, which is enough to mark it.
    Card(s, 0, 100, 0, 64, 64, 2);
    files.fileSize = QSize(100, 50);
    openAnswers = QStringList{MakeFile("f.3wCoef")};
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ImportAll(enImportDefault, parent.get()), 0);
    // QRect built from two points includes both corners, so this is 100 x 50 counted from 1.
    EXPECT_EQ(files.rectSel, QRect(QPoint(1, 1), QPoint(100, 50)));
    EXPECT_EQ(files.updated, QList<QRect>{QRect(QPoint(1, 1), QPoint(100, 50))});
    EXPECT_EQ(files.modified, QList<unsigned int>({CaliCardKey(0, 0, 0), CaliCardKey(0, 0, 1)}));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入成功。")});
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4800u);
    EXPECT_TRUE(host.refreshes.last().relayed);

    // A file larger than the set is reported clipped to it.
    files.screen = QSize(80, 40);
    openAnswers = QStringList{MakeFile("f.3wCoef")};
    EXPECT_EQ(manage.ImportAll(enImportDefault, parent.get()), 0);
    // Each side is cut by itself: 100 to 80 and 50 to 40.
    EXPECT_EQ(files.rectSel, QRect(QPoint(1, 1), QPoint(80, 40)));

    // A failing reader shows the failure and selects nothing new.
    files.ioResult = 0x80000008;
    shown.clear();
    openAnswers = QStringList{MakeFile("f.3wCoef")};
    EXPECT_EQ(manage.ImportAll(enImportDefault, parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入失败。")});
    // Still the rectangle of the import before, as the failed one did not touch the selection.
    EXPECT_EQ(files.rectSel, QRect(QPoint(1, 1), QPoint(80, 40)));
}

// Imports a binary and then a text file at the same typed point, as the two find their extent in
// different ways: the first from the file's size up front, the second from what the reader reports
// afterwards.
TEST_F(CoefImport, AreaImportStartsAtThePointTypedWithTheFilesOwnSize) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 0, 64, 0, 64, 64, 1);
    files.fileSize = QSize(30, 20);
    CImportExportManage manage(parent.get());
    // Typed (11, 21) counting from 1: the pixel (10, 20), 30 x 20 of it.
    openAnswers = QStringList{MakeFile("f.3BCoef")};
    OnDialog<CRegionSelectDlg>([](CRegionSelectDlg* d) { d->SetStartPt(11, 21); });
    EXPECT_EQ(manage.ImportArea(enImportDefault, parent.get()), 0);
    // The region goes to the reader counting from 0 with an inclusive far corner: 10 + 30 - 1 = 39
    // across and 20 + 20 - 1 = 39 down. The 0 is the limit flag, which the cabinet import sets to
    // 1.
    EXPECT_EQ(files.Calls(), QStringList({"Size3B", "Region3Bytes(f.3BCoef,10,20,39,39,0,111)"}));
    EXPECT_EQ(files.rectSel, QRect(10, 20, 30, 20));
    // Columns 10 to 39 lie within the first card, which ends at 63.
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 0)});
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入成功。")});

    // A text file reaches to the set's edge and the reader tells what it
    // wrote; brightness mode takes the diagonal only.
    files.calls.clear();
    files.modified.clear();
    files.readSize = QSize(100, 10);
    openAnswers = QStringList{MakeFile("f.txt")};
    OnDialog<CRegionSelectDlg>([](CRegionSelectDlg* d) { d->SetStartPt(11, 21); });
    EXPECT_EQ(manage.ImportArea(enImportDefault, parent.get()), 0);
    // No size call comes first for text. The reader is given everything from the start point to
    // the last pixel of the set, (1919, 1079).
    EXPECT_EQ(files.Calls(), QStringList{"RegionTxt(f.txt,10,20,1919,1079,0,100010001)"});
    EXPECT_EQ(files.rectSel, QRect(10, 20, 100, 10));
    // The 100 columns reported run from 10 to 109 and so reach the second card, which starts at
    // 64. Marking goes by the size read, not by the larger region handed to the reader.
    EXPECT_EQ(files.modified, QList<unsigned int>({CaliCardKey(0, 0, 0), CaliCardKey(0, 0, 1)}));
}

// A brightness area import of a nine-float file takes the diagonal only; a
// failed area import still marks the cards under its rectangle, since the
// logic may have written part of it.
TEST_F(CoefImport, AreaImportTakesTheDiagonalAndMarksEvenAfterAFailure) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 0, 64, 0, 64, 64, 1);
    files.fileSize = QSize(30, 20);
    CImportExportManage manage(parent.get());
    openAnswers = QStringList{MakeFile("f.9fCoef")};
    // Typed (61, 1) is the pixel (60, 0). With 30 x 20 the region runs to (89, 19) and crosses the
    // border between the cards at column 64, so both should be marked.
    OnDialog<CRegionSelectDlg>([](CRegionSelectDlg* d) { d->SetStartPt(61, 1); });
    files.ioResult = 0xE0830001;
    EXPECT_EQ(manage.ImportArea(enImportDefault, parent.get()), long(0xE0830001));
    // In the last argument the digits 1, 5 and 9 of nine are set, which is the diagonal of a 3 x 3
    // matrix read row by row.
    EXPECT_TRUE(files.Calls().contains("Region9Floats(f.9fCoef,60,0,89,19,0,100010001)"))
        << files.Calls().join("|").toStdString();
    EXPECT_EQ(files.modified, QList<unsigned int>({CaliCardKey(0, 0, 0), CaliCardKey(0, 0, 1)}));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入失败。")});
}

// Goes through the checks of the cabinet import in their order: the selection first, before any
// dialog, then the suffix, then the size, and the reader last.
TEST_F(CoefImport, CabinetImportNeedsOneCabinetOfTheFilesSize) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    CTile* a = Card(s, 0, 0, 0, 256, 64, 0);
    CTile* b = Card(s, 0, 256, 0, 256, 64, 1);
    SelectOnPage(a);
    SelectOnPage(b);
    CImportExportManage manage(parent.get());
    // Two cabinets: refused before any file dialog.
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入失败。")});
    EXPECT_TRUE(opens.isEmpty());

    // Leaves only the second card selected, which is why the regions below start at column 256.
    SelectOnPage(a, false);
    shown.clear();
    // Twice the height of the 64-row card. The size call is made, but the reader must not be
    // reached.
    files.fileSize = QSize(256, 128);
    openAnswers = QStringList{MakeFile("f.3BCoef")};
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage",
                                    "导入文件校正系数宽高与接收卡宽高不一致，不能导入。")});
    EXPECT_EQ(files.Calls(), QStringList{"Size3B"});
    EXPECT_TRUE(files.modified.isEmpty());
    EXPECT_TRUE(files.updated.isEmpty());

    shown.clear();
    files.calls.clear();
    files.fileSize = QSize(256, 64);
    files.chroma = true;
    openAnswers = QStringList{MakeFile("f.9BCoef")};
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), 0);
    // The card's own rectangle is passed, from 256 to 256 + 256 - 1 = 511, with the limit flag set
    // and all nine values taken.
    EXPECT_EQ(files.Calls(),
              QStringList({"Size9B", "Region9Bytes(f.9BCoef,256,0,511,63,1,111111111)"}));
    // The same rectangle counted from 1, as the update is reported: 256..511 becomes 257..512.
    EXPECT_EQ(files.updated, QList<QRect>{QRect(QPoint(257, 1), QPoint(512, 64))});
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 1)});
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入成功。")});

    // A kind of the other mode is refused with the format message only.
    shown.clear();
    // The mode is still chroma, where 3wCoef is not accepted. The return code differs from that of
    // a wrong size.
    openAnswers = QStringList{MakeFile("f.3wCoef")};
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), long(0xE083200A));
    EXPECT_EQ(shown, QStringList{kFormat});
}

// Every import that read something has the main view drawn again with the
// side panel, so the point table shows what was read (it showed the old
// values until the cabinet was clicked again).
TEST_F(CoefImport, EachImportRedrawsTheMainView) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    CTile* a = Card(s, 0, 0, 0, 64, 64, 0);
    SelectOnPage(a);
    CImportExportManage manage(parent.get());
    // The card and the module below are 64 x 64 too, so the same file passes the size checks of
    // the cabinet and module imports.
    files.fileSize = QSize(64, 64);
    // The four imports take different arguments, so each is wrapped in a callable without any; the
    // loop below can then treat them alike.
    const struct {
        const char* way;
        std::function<long()> run;
    } ways[] = {
        {"whole", [&] { return manage.ImportAll(enImportDefault, parent.get()); }},
        {"area",
         [&] {
             OnDialog<CRegionSelectDlg>([](CRegionSelectDlg* d) { d->SetStartPt(1, 1); });
             return manage.ImportArea(enImportDefault, parent.get());
         }},
        {"cabinet", [&] { return manage.ImportByTile(enImportDefault, parent.get()); }},
        {"module",
         [&] {
             // Built anew inside the callable because a successful module import moves the
             // rectangle it is given.
             QRect module(QPoint(0, 0), QPoint(63, 63));
             return manage.ImportByCustomModule(enImportDefault, module, parent.get());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Makes sure that the last refresh looked at comes from this import and not from the one
        // before.
        host.refreshes.clear();
        openAnswers = QStringList{MakeFile("f.3wCoef")};
        ASSERT_EQ(way.run(), 0);
        ASSERT_FALSE(host.refreshes.isEmpty());
        // Both bits have to be set, while further ones are allowed; the whole-import test asks for
        // exactly 0x4800.
        EXPECT_EQ(host.refreshes.last().mask & 0x4800u, 0x4800u);
    }
}

// The cabinet import reads text files on a worker with the limit flag set
// and no size check; the module import clears the flag. A nine-float file in
// brightness mode takes the diagonal in both. Without a current sender the
// cabinet import ends before any dialog, silently.
TEST_F(CoefImport, CabinetAndModuleImportsPassTheirLimitFlag) {
    CImportExportManage manage(parent.get());
    EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), long(0x80000008));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(opens.isEmpty());

    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    SelectOnPage(Card(s, 0, 0, 0, 256, 64, 0));
    // Each row gives the mode, whether the cabinet or the module import is run, the file and the
    // expected calls. In the strings the number after the far corner is the limit flag, 1 for the
    // cabinet and 0 for the module.
    const struct {
        bool chroma;
        bool cabinet;
        const char* file;
        QStringList calls;
    } cases[] = {
        {false, true, "f.txt", {"RegionTxt(f.txt,0,0,255,63,1,100010001)"}},
        {true, true, "f.vu3", {"RegionVU(f.vu3,0,0,255,63,1,111111111)"}},
        {false, true, "f.9fCoef", {"Size9F", "Region9Floats(f.9fCoef,0,0,255,63,1,100010001)"}},
        {false, false, "f.ccCoef", {"RegionVU(f.ccCoef,64,32,95,63,0,100010001)"}},
        {true, false, "f.txt", {"RegionTxt(f.txt,64,32,95,63,0,111111111)"}},
    };
    // The size of the cabinet, needed for the 9fCoef row, whose size is checked. The text rows
    // make no size call, so the module rows pass although their module is 32 x 32.
    files.fileSize = QSize(256, 64);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.chroma).arg(c.cabinet).arg(c.file).toStdString());
        files.chroma = c.chroma;
        files.calls.clear();
        files.updated.clear();
        files.modified.clear();
        shown.clear();
        bars = 0;
        openAnswers = QStringList{MakeFile(c.file)};
        // ccCoef is a text kind although it ends in Coef like the binary ones, hence the second
        // test: f.9fCoef gives false, f.ccCoef, f.txt and f.vu3 give true.
        const bool text = !QString(c.file).endsWith("Coef") || QString(c.file).endsWith("ccCoef");
        if (c.cabinet) {
            EXPECT_EQ(manage.ImportByTile(enImportDefault, parent.get()), 0);
            EXPECT_EQ(files.updated, QList<QRect>{QRect(QPoint(1, 1), QPoint(256, 64))});
            EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 0)});
        } else {
            QRect module(QPoint(64, 32), QPoint(95, 63));
            EXPECT_EQ(manage.ImportByCustomModule(enImportDefault, module, parent.get()), 0);
            EXPECT_EQ(module, QRect(QPoint(65, 33), QPoint(96, 64)));
            // The module lies inside the card at (0, 0), yet the module import marks no card; it
            // just reports the updated rectangle.
            EXPECT_TRUE(files.modified.isEmpty());
        }
        EXPECT_EQ(files.Calls(), c.calls);
        EXPECT_EQ(shown, QStringList{Tr("CImportExportManage", "导入成功。")});
        EXPECT_EQ(bars, text ? 1 : 0);
        if (text) {
            EXPECT_NE(files.readerThread, QThread::currentThread());
        }
    }
}

// Runs without any sender or card, which the module import does not need, and checks what becomes
// of the caller's rectangle on success and on refusal.
TEST_F(CoefImport, ModuleImportReadsIntoTheRectangleAndMovesItByOne) {
    CImportExportManage manage(parent.get());
    files.fileSize = QSize(32, 32);
    // Both corners are included, so this is 95 - 64 + 1 = 32 pixels each way and matches the file.
    QRect module(QPoint(64, 32), QPoint(95, 63));
    openAnswers = QStringList{MakeFile("m.3wCoef")};
    EXPECT_EQ(manage.ImportByCustomModule(enImportDefault, module, parent.get()), 0);
    EXPECT_EQ(files.Calls(), QStringList({"Size3F", "ImportFromFile(m.3wCoef,64,32,95,63,0)"}));
    // The reader got the corners counted from 0; afterwards the caller's rectangle holds them
    // counted from 1. Anyone importing again with the same variable would start one pixel further
    // on.
    EXPECT_EQ(module, QRect(QPoint(65, 33), QPoint(96, 64)));
    EXPECT_EQ(files.updated, QList<QRect>{module});
    EXPECT_TRUE(files.modified.isEmpty());

    files.calls.clear();
    shown.clear();
    // A module of 16 x 16 against a file that is still 32 x 32.
    QRect other(QPoint(0, 0), QPoint(15, 15));
    openAnswers = QStringList{MakeFile("m.3wCoef")};
    EXPECT_EQ(manage.ImportByCustomModule(enImportDefault, other, parent.get()), long(0x80000008));
    EXPECT_EQ(shown, QStringList{Tr("CImportExportManage",
                                    "导入文件校正系数宽高与模块宽高不一致，不能导入。")});
    // A refused import returns before the move by one, so the caller can try again with the same
    // rectangle.
    EXPECT_EQ(other, QRect(QPoint(0, 0), QPoint(15, 15)));
}

}  // namespace
}  // namespace calitest
