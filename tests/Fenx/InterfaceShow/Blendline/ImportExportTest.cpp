// The processor selection dialog and the coefficient file import and export
// of the normal page.
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>

#include "BlendlineFixture.h"
#include "ICustomProgressbar.h"
#include "ImportExportManage.h"
#include "ProgressWatcher.h"
#include "ImportExportPrcSelectDlg.h"

namespace blendlinetest {
namespace {

using blendline::CImportExportManage;

// The file dialog is replaced by a runner that answers from savePath and openPath, so a test sets
// one of these before it calls ImportAll or ExportAll. The filters offered are kept in order, and
// the last entry belongs to the latest dialog.
class ImportExportTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        ShowPages(true, false);
        parent = std::make_unique<QWidget>();
        // The runner captures this and reads the paths when it is called, not when it is set, so a
        // test can change them between two imports on the same manager. A path that was not set
        // comes back empty.
        blendline::SetFileDialogRunner([this](QWidget*, bool save, const QString&, const QString&,
                                              const QString& filter, QString* selected) {
            filters << filter;
            // Handing the offered filter back as the selected one gives a name without a suffix
            // something to take its suffix from.
            if (selected) *selected = filter;
            return save ? savePath : openPath;
        });
    }
    void TearDown() override {
        // The widget made last goes first, while the base fixture's state still exists.
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // Only the name and the byte count matter, since the content is all zeros. The file is closed
    // when f goes out of scope, so its full size is on disk before the path reaches an import. An
    // existing file of that name is overwritten.
    QString MakeFile(const char* name, int bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, '\0'));
        return path;
    }

    std::unique_ptr<QWidget> parent;
    QStringList filters;
    QString savePath, openPath;
};

TEST_F(ImportExportTest, SelectionDialogSizeFollowsTheProcessorCount) {
    // The width grows with the count, while the height stays at 150 until a fifth box needs a
    // second row, which gives 186.
    const QList<QPair<int, QSize>> cases = {
        {1, {260, 150}}, {2, {355, 150}}, {3, {500, 150}}, {5, {645, 186}}};
    for (const auto& c : cases) {
        AddSenders(c.first);
        sender.senderCount = c.first;
        unsigned int indexes[8] = {};
        // In export mode the count goes in as 0 and the dialog still shows a box for each
        // processor, so the boxes do not come from the passed list.
        int count = 0;
        CImportExportPrcSelectDlg d(false, indexes, &count, nullptr);
        EXPECT_EQ(d.size(), c.second) << c.first;
        EXPECT_EQ(d.GetBoxCount(), c.first);
        EXPECT_EQ(d.windowTitle(), "选择导出主控");
    }
}

TEST_F(ImportExportTest, ImportWithNoOfferedProcessorOnlineIsRefused) {
    AddSenders(3);
    sender.offline = {0, 1, 2};
    unsigned int indexes[3] = {0, 1, 2};
    // For an import, indexes and count work both ways: they bring in the processors offered and
    // take back the ones chosen.
    int count = 3;
    CImportExportPrcSelectDlg d(true, indexes, &count, nullptr);
    EXPECT_EQ(d.windowTitle(), "选择导入主控");
    d.show();
    d.ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"主控不在线，不能导入。"});
    EXPECT_FALSE(d.isVisible()) << "the dialog closes";
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    // The count went in as 3 and has to be cleared on refusal, or a caller would read the offered
    // processors as chosen.
    EXPECT_EQ(count, 0);
}

// With an online processor offered but none chosen the dialog asks for one
// and stays open.
TEST_F(ImportExportTest, ImportWithoutAChoiceAsksForOneAndStaysOpen) {
    AddSenders(3);
    // Processors 1 and 2 stay online, which separates this case from the refusal above: a choice
    // is still possible, so the dialog need not close.
    sender.offline = {0};
    unsigned int indexes[3] = {0, 1, 2};
    int count = 3;
    CImportExportPrcSelectDlg d(true, indexes, &count, nullptr);
    d.show();
    d.ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"请选择主控。"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(count, 0);
}

TEST_F(ImportExportTest, SelectAllLeavesADisabledBoxAsItWas) {
    AddSenders(3);
    sender.offline = {1};
    unsigned int indexes[3] = {0, 1, 2};
    int count = 3;
    CImportExportPrcSelectDlg d(true, indexes, &count, nullptr);
    ASSERT_EQ(d.GetBoxCount(), 3);
    EXPECT_FALSE(d.GetBox(1)->isEnabled());
    // An import starts with nothing chosen, unlike an export, where the boxes start checked.
    EXPECT_FALSE(d.GetSelectAll()->isChecked());
    d.GetSelectAll()->click();
    EXPECT_TRUE(d.GetBox(0)->isChecked());
    EXPECT_FALSE(d.GetBox(1)->isChecked());
    EXPECT_TRUE(d.GetBox(2)->isChecked());
    // Only box 0 stays checked after this click, so select-all shows the partial state and the
    // result holds one index.
    d.GetBox(2)->click();
    EXPECT_EQ(d.GetSelectAll()->checkState(), Qt::PartiallyChecked);
    d.ActionSlots(0);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(indexes[0], 0u);
}

TEST_F(ImportExportTest, ModifiedCardIdentifiersNameSenderPortAndCard) {
    // The two senders added first give the new one index 2, which the identifiers below carry in
    // their top byte.
    AddSenders(2);
    CSender* s = AddSender(4);
    for (int k = 0; k < 6; ++k) AddTile(s, 3, k * 64, 0, 64, 64, k);
    Project().SetCurrentSender(2);
    CImportExportManage m(parent.get());
    // Cards are 64 wide, so columns 330 to 340 fall inside card 5, which covers 320 to 383. The
    // identifier is sender, port and card packed as 2 << 24 | 3 << 16 | 5, or 0x02030005.
    m.AddModifiedTile(QRect(QPoint(5 * 64 + 10, 10), QPoint(5 * 64 + 20, 20)), nullptr);
    EXPECT_EQ(cali.modified, QList<unsigned int>{0x02030005u});
    // A rectangle over the edge of two cards marks both.
    cali.modified.clear();
    // A QRect built from two points includes both corners. Column 63 is the last of card 0 and
    // column 64 the first of card 1, so this rectangle is two pixels wide and touches both.
    m.AddModifiedTile(QRect(QPoint(63, 0), QPoint(64, 0)), nullptr);
    EXPECT_EQ(cali.modified, (QList<unsigned int>{0x02030000u, 0x02030001u}));
}

// Regression: every port numbers its cards from 0, and the cards were looked
// up by number in the processor's whole set, which found the first port's
// cards only.
TEST_F(ImportExportTest, CardsOfEveryPortAreMarked) {
    AddSenders(2);
    CSender* s = AddSender(2);
    // Port 1 lies 64 rows below port 0 and reuses card numbers 0 and 1, so a card is unique only
    // together with its port.
    for (int port = 0; port < 2; ++port)
        for (int k = 0; k < 2; ++k) AddTile(s, port, k * 64, port * 64, 64, 64, k);
    Project().SetCurrentSender(2);
    CImportExportManage m(parent.get());
    m.AddModifiedTile(QRect(QPoint(0, 0), QPoint(127, 127)), nullptr);
    EXPECT_EQ(cali.modified,
              (QList<unsigned int>{0x02000000u, 0x02000001u, 0x02010000u, 0x02010001u}));
    cali.modified.clear();
    // Column 100 is in the second card and row 100 in the second port's row, hence port 1, card 1
    // and nothing from port 0.
    m.AddModifiedTile(QRect(QPoint(100, 100), QPoint(110, 110)), nullptr);
    EXPECT_EQ(cali.modified, QList<unsigned int>{0x02010001u});
}

TEST_F(ImportExportTest, LargerFileSelectsTheWorkingSetAndMarksItsCards) {
    CSender* s = AddSender(1);
    AddGrid(s, 2, 1, 960);
    Project().SetCurrentSender(0);
    cali.chroma = true;
    cali.fileSize = QSize(3840, 2160);
    openPath = MakeFile("big.9wCoef", 16);
    CImportExportManage m(parent.get());
    EXPECT_EQ(m.ImportAll(0, parent.get()), 0u);
    EXPECT_TRUE(cali.calls.contains("ImportFile(big.9wCoef,9wCoef,3840,2160)"));
    // The reader above gets the file's full 3840 by 2160, but the selection stops at 1920 by 1080.
    // Its origin is counted from 1, not 0.
    EXPECT_TRUE(cali.calls.contains("SetRectSel(1,1,1920,1080)"));
    EXPECT_EQ(cali.modified, (QList<unsigned int>{0x00000000u, 0x00000001u}));
    EXPECT_EQ(messages, QStringList{"导入成功。"});
    EXPECT_EQ(host.refreshes.last().mask, 0x80800u);
    EXPECT_TRUE(cali.calls.contains("NormalBlendlineFlagAdd(2)"));
}

TEST_F(ImportExportTest, LargeVuFilesGetTheProgressInterface) {
    AddSender(1);
    Project().SetCurrentSender(0);
    CImportExportManage m(parent.get());
    openPath = MakeFile("small.vu3", 512 * 1024);
    m.ImportAll(0, parent.get());
    openPath = MakeFile("large.vu3", 2 * 1024 * 1024);
    m.ImportAll(0, parent.get());
    // The first field of the recorded call tells whether the reader was given a progress bar. The
    // calls are not cleared between the imports, so both appear in order.
    EXPECT_EQ(cali.calls.filter("ImportFromVUCoefFile"),
              (QStringList{"ImportFromVUCoefFile(null,1)", "ImportFromVUCoefFile(bar,1)"}));
}

// Suffixes compare without regard to case, and a name typed without one
// takes the filter's pattern.
TEST_F(ImportExportTest, SuffixesIgnoreCaseAndTakeTheFiltersPattern) {
    AddSender(1);
    Project().SetCurrentSender(0);
    cali.chroma = true;
    CImportExportManage m(parent.get());
    openPath = MakeFile("x.9BCoef", 16);
    EXPECT_EQ(m.ImportAll(0, parent.get()), 0u);
    EXPECT_TRUE(cali.calls.contains("ImportFromCompressed9BytesCoefFile"));
    EXPECT_TRUE(filters.last().contains("*.9BCoef"));
    // The name has no suffix, so the pattern in "Type(*.9wCoef)" completes it to typed.9wCoef
    // before the export call.
    savePath = dir.filePath("typed");
    messages.clear();
    EXPECT_EQ(m.ExportAll(nullptr), 0u);
    EXPECT_EQ(filters.last(), "Type(*.9wCoef)");
    EXPECT_TRUE(cali.calls.contains("ExportFile(typed.9wCoef,9wCoef,1)"));
    EXPECT_EQ(messages, QStringList{"导出成功。"});
    QString name = "n";
    // SuffixOf returns the suffix and also changes the name passed in when it has none. It accepts
    // a bare pattern as well as one inside brackets.
    EXPECT_EQ(CImportExportManage::SuffixOf(name, "*.3fCoef"), "3fCoef");
    EXPECT_EQ(name, "n.3fCoef");
    name = "m.3wcoef";  // a typed suffix stays as typed
    EXPECT_EQ(CImportExportManage::SuffixOf(name, "Type(*.3wCoef)"), "3wcoef");
    // A suffix of another kind is refused without a call.
    savePath = dir.filePath("x.3wCoef");
    messages.clear();
    EXPECT_EQ(m.ExportAll(nullptr), 0xE083200Au);
    EXPECT_EQ(messages, QStringList{"请选择正确的文件格式。"});
}

// Each suffix goes to its reader for the working set's kind: the size first,
// then the data; a suffix of the other kind is refused without a call.
TEST_F(ImportExportTest, EachSuffixReachesItsReader) {
    AddSender(1);
    Project().SetCurrentSender(0);
    cali.fileSize = QSize(64, 32);
    // An empty call list marks a suffix that must be refused; the checks in the loop derive the
    // return code and the messages from it.
    struct SCase {
        bool chroma;
        const char* file;
        QStringList calls;
    };
    // The same suffix can lead to different readers: 9fCoef is imported directly for chroma but
    // goes through the 9 to 3 floats conversion otherwise. The last argument of the VU and text
    // readers is 0 for chroma and 1 otherwise. Text files get the bar even at 16 bytes, VU files
    // of that size do not.
    const SCase cases[] = {
        {true, "a.9wCoef", {"GetWH9Floats", "ImportFile(a.9wCoef,9wCoef,64,32)"}},
        {true, "a.9fCoef", {"GetWH9Floats", "ImportFile(a.9fCoef,9fCoef,64,32)"}},
        {true, "a.9bCoef", {"GetWH9Bytes", "ImportFromCompressed9BytesCoefFile"}},
        {true, "a.3fCoef", {"GetWH3Floats", "ImportFromCompressed3FloatsTo9FloatsCoefFile"}},
        {true, "a.3bCoef", {"GetWH3Bytes", "ImportFromCompressed3BytesCoefFile"}},
        {true, "a.ccCoef", {"ImportFromVUCoefFile(null,0)"}},
        {true, "a.txt", {"ImportFromTxtCoefFile(bar,0)"}},
        {true, "a.3wCoef", {}},
        {false, "b.3wCoef", {"GetWH3Floats", "ImportFile(b.3wCoef,3wCoef,64,32)"}},
        {false, "b.3fCoef", {"GetWH3Floats", "ImportFile(b.3fCoef,3fCoef,64,32)"}},
        {false, "b.9fCoef", {"GetWH9Floats", "ImportFromCompressed9FloatsTo3FloatsCoefFile"}},
        {false, "b.9bCoef", {"GetWH9Bytes", "ImportFromCompressed9BytesCoefFile"}},
        {false, "b.3bCoef", {"GetWH3Bytes", "ImportFromCompressed3BytesCoefFile"}},
        {false, "b.vu3", {"ImportFromVUCoefFile(null,1)"}},
        {false, "b.txt", {"ImportFromTxtCoefFile(bar,1)"}},
        {false, "b.9wCoef", {}},
    };
    CImportExportManage m(parent.get());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        cali.chroma = c.chroma;
        cali.calls.clear();
        messages.clear();
        openPath = MakeFile(c.file, 16);
        const uint32_t rc = m.ImportAll(0, parent.get());
        // Only the calls before the selection are compared. A refused file never reaches
        // SetRectSel, so indexOf gives -1 and mid(0, -1) returns the whole list, which must then
        // be empty.
        const int end = cali.calls.indexOf(QRegularExpression("SetRectSel.*"));
        EXPECT_EQ(cali.calls.mid(0, end).join(" "), c.calls.join(" "));
        EXPECT_EQ(rc, c.calls.isEmpty() ? 0xE083200Au : 0u);
        // A refused import shows two messages, the wrong format and then the failed import,
        // whereas a refused export shows only the first.
        const QStringList refused{"请选择正确的文件格式。", "导入失败。"};
        EXPECT_EQ(messages, c.calls.isEmpty() ? refused : QStringList{"导入成功。"});
    }
    // A size the reader refuses stops the import before any data is read.
    cali.chroma = true;
    // The size call now fails with this code, and ImportAll must pass it on unchanged. The suffix
    // is valid, so only the general failure message appears.
    cali.fileResult = 0xE0831015;
    cali.calls.clear();
    messages.clear();
    openPath = MakeFile("c.9bCoef", 16);
    EXPECT_EQ(m.ImportAll(0, parent.get()), 0xE0831015u);
    EXPECT_EQ(cali.calls, QStringList{"GetWH9Bytes"});
    EXPECT_EQ(messages, QStringList{"导入失败。"});
}

// A file counts as large from 0x100000 bytes on; only then does the VU
// reader get the bar.
TEST_F(ImportExportTest, TheLargeFileLimitIsOneMebibyte) {
    AddSender(1);
    Project().SetCurrentSender(0);
    CImportExportManage m(parent.get());
    // 0xFFFFF is 1048575 bytes, one short of the limit; the next file has exactly the limit and
    // already counts as large.
    openPath = MakeFile("limit.vu3", 0xFFFFF);
    m.ImportAll(0, parent.get());
    openPath = MakeFile("past.vu3", 0x100000);
    m.ImportAll(0, parent.get());
    EXPECT_EQ(cali.calls.filter("ImportFromVUCoefFile"),
              (QStringList{"ImportFromVUCoefFile(null,1)", "ImportFromVUCoefFile(bar,1)"}));
}

// A bar that keeps the values it was moved to.
struct SRangeBar : ICustomProgressbar {
    QList<int> values;
    SProgressWatcherEx2 watcher;
    // Clearing this makes GetProgressWatcher return null while the bar itself stays valid.
    bool hasWatcher = true;
    int GetValue() override { return 0; }
    void SetValue(int) override {}
    void End() override {}
    void SetRangeValue(int v) override { values << v; }
    void SetVisible(bool) override {}
    bool IsCanceled() override { return false; }
    SProgressWatcherEx2* GetProgressWatcher() override { return hasWatcher ? &watcher : nullptr; }
    void SetCancelBtnEnable(bool) override {}
};

// Marking the cards moves the bar from 10 % by (100 - 10) * i / n for every
// card i, touched or not; a bar without a watcher is not moved.
TEST_F(ImportExportTest, MarkingTheCardsMovesTheBar) {
    CSender* s = AddSender(1);
    AddGrid(s, 4, 1, 64);
    Project().SetCurrentSender(0);
    CImportExportManage m(parent.get());
    SRangeBar bar;
    m.AddModifiedTile(QRect(QPoint(0, 0), QPoint(10, 10)), &bar);
    // With four cards the steps are 90 * i / 4 in whole numbers: 0, 22, 45 and 67, added to 10.
    // The product has to come before the division to give these values, and the loop itself ends
    // below 100.
    EXPECT_EQ(bar.values, (QList<int>{10, 32, 55, 77}));
    // Only card 0 is touched, yet the bar moved four times, because progress counts the cards
    // examined and not those marked.
    EXPECT_EQ(cali.modified, QList<unsigned int>{0x00000000u});
    bar.values.clear();
    bar.hasWatcher = false;
    m.AddModifiedTile(QRect(QPoint(0, 0), QPoint(10, 10)), &bar);
    EXPECT_TRUE(bar.values.isEmpty());
}

// Boxes run four to a row; select-all follows the boxes' checks; OK with
// nothing chosen asks for a processor and leaves the dialog open.
TEST_F(ImportExportTest, SelectionDialogRowsAndSelectAll) {
    AddSenders(5);
    sender.senderCount = 5;
    unsigned int indexes[5] = {};
    int count = 0;
    CImportExportPrcSelectDlg d(false, indexes, &count, nullptr);
    d.show();
    ASSERT_EQ(d.GetBoxCount(), 5);
    EXPECT_EQ(d.GetBox(3)->y(), d.GetBox(0)->y());
    EXPECT_GT(d.GetBox(3)->x(), d.GetBox(2)->x());
    EXPECT_EQ(d.GetBox(4)->x(), d.GetBox(0)->x());
    EXPECT_GT(d.GetBox(4)->y(), d.GetBox(0)->y());
    // An export starts with the boxes checked, so select-all starts checked too.
    EXPECT_EQ(d.GetSelectAll()->checkState(), Qt::Checked);
    d.GetBox(0)->click();
    EXPECT_EQ(d.GetSelectAll()->checkState(), Qt::PartiallyChecked);
    d.GetBox(0)->click();
    EXPECT_EQ(d.GetSelectAll()->checkState(), Qt::Checked);
    // Clicking select-all while it is fully checked clears the boxes, which sets up the empty
    // choice below.
    d.GetSelectAll()->click();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(d.GetBox(i)->isChecked()) << i;
    d.ActionSlots(0);
    EXPECT_EQ(messages, QStringList{"请选择主控。"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(count, 0);
    // The same dialog goes on after the message, so a refused OK must leave it usable.
    d.GetBox(1)->click();
    d.GetBox(4)->click();
    d.ActionSlots(0);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    ASSERT_EQ(count, 2);
    // The chosen indexes are packed at the front of the array in box order: boxes 1 and 4 fill
    // slots 0 and 1.
    EXPECT_EQ(indexes[0], 1u);
    EXPECT_EQ(indexes[1], 4u);
}

}  // namespace
}  // namespace blendlinetest
