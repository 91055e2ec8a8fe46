// Seam coefficient files of the advanced page: the header and blocks the
// export writes, the reader's checks and the processors it offers, the
// proposed name, and the failures that leave no file.
#include <QDir>
#include <QFile>

#include "BlendlineFixture.h"
#include "ImportExportPrcSelectDlg.h"

namespace blendlinetest {
namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const char* kId = "DD2C30C0 61AFDA40 98676551 49220481";

class SeamCoefFileTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        ShowPages(false, true);
        receiver.seamEnable = true;
        blendline::SetPrcSelectRunner([this](CImportExportPrcSelectDlg& d) {
            offered << d.GetShown();
            if (!accept) return int(QDialog::Rejected);
            d.ActionSlots(3);
            d.ActionSlots(0);
            return d.result();
        });
        blendline::SetFileDialogRunner([this](QWidget*, bool save, const QString& caption,
                                              const QString& start, const QString& filter,
                                              QString*) {
            dialogs << QStringList{save ? "save" : "open", caption, start, filter};
            return chosenPath;
        });
    }
    // Processors with one card each on port 0 and a bound of w x 1 pixels.
    void AddProcessors(int n, int w = 2) {
        for (int i = 0; i < n; ++i) {
            AddSender(1);
            sender.ports[i] = 1;
            receiver.cards[{i, 0}] = 1;
            sender.bounds[i] = QRect(0, 0, w, 1);
        }
        sender.senderCount = n;
    }
    QString Path(const char* name) { return dir.filePath(name); }
    void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Import(const QString& path) {
        chosenPath = path;
        messages.clear();
        offered.clear();
        Data().m_moduleOperation.DoOperation(enOpImport);
    }

    QList<QList<int>> offered;
    QList<QStringList> dialogs;
    QString chosenPath;
    bool accept = false;
};

TEST_F(SeamCoefFileTest, ExportWritesTheHeaderAndOneBlockPerProcessor) {
    AddProcessors(1);
    receiver.cards[{0, 0}] = 2;
    advanced.grids[0] = {1.0f, 0.5f};
    const QString path = Path("one.seamCoef");
    const int list[] = {0};
    QString error;
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(path, list, 1, error, nullptr), 0u);
    const QByteArray want = Hex(kId) + Hex("01000000 01000000"
                                           "00000000 02000000 00000000 00000000 02000000 01000000"
                                           "0000803F 0000003F");
    EXPECT_EQ(want.size(), 56);
    EXPECT_EQ(Read(path).toHex(), want.toHex());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.fenx-save-*"}, QDir::Files).isEmpty());
}

// Regression: every export wrote through "<file>.part", so a second export
// of the same file while the first read its processors wrote into the
// first one's temporary, and the first then stored a file without its head
// as a success; what killed exports left beside the file stayed for ever.
TEST_F(SeamCoefFileTest, OverlappingExportsLeaveOneWholeFileAndStaleTemporariesGo) {
    AddProcessors(2);
    advanced.grids[0] = {1.0f, 0.5f};
    advanced.grids[1] = {0.25f, 0.75f};
    const int both[] = {0, 1};
    const int second[] = {1};
    QString error;
    const QString alone = Path("alone.seamCoef");
    ASSERT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(alone, both, 2, error, nullptr), 0u);
    const QString path = Path("both.seamCoef");
    Write(Path("both.seamCoef.fenx-save-0a1b2c3d4e5f"), "half");
    uint32_t inner = 1;
    advanced.duringRead = [&](int s) {
        if (s != 0 || inner != 1) return;
        inner = Data().m_moduleOperation.ExportSeamCoefToFile(path, second, 1, error, nullptr);
    };
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(path, both, 2, error, nullptr), 0u);
    advanced.duringRead = nullptr;
    EXPECT_EQ(inner, 0u);
    EXPECT_EQ(Read(path).toHex(), Read(alone).toHex()) << "the last export whole";
    EXPECT_EQ(QDir(dir.path()).entryList({"*.seamCoef*"}, QDir::Files, QDir::Name),
              (QStringList{"alone.seamCoef", "both.seamCoef"}));
}

TEST_F(SeamCoefFileTest, ReaderChecksTheFileAndOffersItsBlocksProcessors) {
    AddProcessors(3);
    const QByteArray block0 =
        Hex("00000000 01000000 00000000 00000000 02000000 01000000"
            "0000803F 0000003F");
    const QByteArray block1 = Hex("01000000 01000000 00000000 00000000 01000000 01000000 0000803F");
    QByteArray badId = Hex(kId);
    badId[5] = char(0xAE);
    struct SCase {
        const char* name;
        QByteArray bytes;
        QString message;
        QList<int> offered;
    };
    const QList<SCase> cases = {
        {"count3", Hex(kId) + Hex("01000000 03000000") + block0 + block1, "", {0, 1}},
        {"count1", Hex(kId) + Hex("01000000 01000000") + block0 + block1, "", {0}},
        {"empty", Hex(kId) + Hex("01000000 01000000"), "文件没有主控数据。", {}},
        {"version2", Hex(kId) + Hex("02000000 01000000") + block0, "无效文件。", {}},
        {"id", badId + Hex("01000000 01000000") + block0, "无效文件。", {}},
        {"count0", Hex(kId) + Hex("01000000 00000000") + block0, "无效文件。", {}},
        // A block of a processor this project lacks is offered too (its box
        // is offline); the count still limits what is listed.
        {"elsewhere",
         Hex(kId) + Hex("01000000 02000000") + block0 +
             Hex("05000000 01000000 00000000 00000000 01000000 01000000 0000803F"),
         "",
         {0, 5}},
        // Each block is checked: a width of 0, a grid past the end of the
        // file, sizes whose product overflows 32 bits, an index outside the
        // format's 0 to 254.
        {"width0",
         Hex(kId) + Hex("01000000 01000000 00000000 01000000 00000000 00000000 00000000 01000000"),
         "无效文件。",
         {}},
        {"short",
         Hex(kId) + Hex("01000000 01000000") + block0.left(block0.size() - 1),
         "无效文件。",
         {}},
        {"overflow",
         Hex(kId) + Hex("01000000 01000000 00000000 01000000 00000000 00000000 00000100 00000100"),
         "无效文件。",
         {}},
        {"huge",
         Hex(kId) + Hex("01000000 01000000 00000000 01000000 00000000 00000000 FFFFFF7F FFFFFF7F"),
         "无效文件。",
         {}},
        {"index",
         Hex(kId) + Hex("01000000 01000000") + block0 +
             Hex("FF000000 01000000 00000000 00000000 01000000 01000000 0000803F"),
         "无效文件。",
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.name);
        Write(path, c.bytes);
        Import(path);
        if (c.message.isEmpty()) {
            ASSERT_EQ(offered.size(), 1);
            EXPECT_EQ(offered.first(), c.offered);
            EXPECT_TRUE(messages.isEmpty());  // the dialog was closed
        } else {
            EXPECT_TRUE(offered.isEmpty());
            EXPECT_EQ(messages, QStringList{c.message});
        }
        EXPECT_EQ(host.Masks().last(), 0xFFFFFFFFu);
    }
}

TEST_F(SeamCoefFileTest, ImportWritesTheChosenProcessorsAfterTheirChecks) {
    AddProcessors(2);
    const QString path = Path("two.seamCoef");
    Write(path, Hex(kId) + Hex("01000000 02000000"
                               "00000000 01000000 00000000 00000000 01000000 01000000 0000803F"
                               "01000000 01000000 00000000 00000000 01000000 01000000 0000803F"));
    accept = true;
    Import(path);
    EXPECT_EQ(messages, QStringList{"导入成功。"});
    EXPECT_TRUE(advanced.calls.contains("ReadCoefFromFileToRcv(two.seamCoef,[0,1],bar)"));
    // A processor without cards stops the import before the cards are written.
    advanced.calls.clear();
    receiver.cards[{1, 0}] = 0;
    Import(path);
    EXPECT_EQ(messages, QStringList{"导入失败，请确认主控2是否有连接接收卡。"});
    EXPECT_TRUE(advanced.calls.filter("ReadCoefFromFileToRcv").isEmpty());
    // Seam correction off: nothing is asked.
    receiver.seamEnable = false;
    Import(path);
    EXPECT_EQ(messages, QStringList{"请先开启修缝。"});
}

// The import starts from clean seam data outside line-section selection, and
// a detection that finds processors of different types is named as such.
TEST_F(SeamCoefFileTest, ImportStartsCleanAndNamesMixedProcessorTypes) {
    AddProcessors(2);
    const QString path = Path("two.seamCoef");
    Write(path, Hex(kId) + Hex("01000000 01000000"
                               "00000000 01000000 00000000 00000000 01000000 01000000 0000803F"));
    accept = true;
    cali.calls.clear();
    receiver.detect = 0xE083122A;
    Import(path);
    ASSERT_GE(cali.calls.size(), 2);
    EXPECT_EQ(cali.calls.mid(0, 2), (QStringList{"ResetAllData", "SetLineSection(0)"}));
    EXPECT_EQ(messages, QStringList{"不支持不同类型的主控级联。"});
    EXPECT_TRUE(advanced.calls.filter("ReadCoefFromFileToRcv").isEmpty());
}

TEST_F(SeamCoefFileTest, ExportProposesTheProcessorsNames) {
    AddProcessors(2);
    Project().GetSender(0)->SetSenderName("A");
    Project().GetSender(1)->SetSenderName("B");
    accept = true;
    chosenPath.clear();
    Data().m_moduleOperation.DoOperation(enOpExport);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0][0], "save");
    EXPECT_EQ(dialogs[0][1], "导出...");
    EXPECT_TRUE(dialogs[0][2].endsWith("/A&B.seamCoef")) << dialogs[0][2].toStdString();
    EXPECT_EQ(dialogs[0][3], "SeamCoef(*.seamCoef)");
    Project().GetSender(1)->SetSenderName("");
    EXPECT_EQ(CModuleOperationBlendline::SeamFileName({1}), "主控2.seamCoef");
    EXPECT_EQ(CModuleOperationBlendline::SeamFileName({0, 1}), "A&主控2.seamCoef");
    EXPECT_EQ(CModuleOperationBlendline::SeamFileName({}), "new.seamCoef");
}

TEST_F(SeamCoefFileTest, FailedExportsLeaveNoFileAndKeepAnOlderOne) {
    AddProcessors(2);
    const int list[] = {0, 1};
    QString error;
    // A processor without cards: refused before any file is made.
    receiver.cards[{1, 0}] = 0;
    const QString fresh = Path("fresh.seamCoef");
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(fresh, list, 2, error, nullptr),
              0xE083121Fu);
    EXPECT_EQ(error, "导出失败，请确认主控2是否有连接接收卡。");
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.fenx-save-*"}, QDir::Files).isEmpty());
    // The second processor's read fails after the first block was written.
    receiver.cards[{1, 0}] = 1;
    advanced.readFails[1] = 0xE0830001;
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(fresh, list, 2, error, nullptr),
              0xE0830001u);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.fenx-save-*"}, QDir::Files).isEmpty());
    const QString older = Path("older.seamCoef");
    Write(older, "older");
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(older, list, 2, error, nullptr),
              0xE0830001u);
    EXPECT_EQ(Read(older), QByteArray("older"));
    // A bound whose grid the format cannot hold whole is refused.
    advanced.readFails.clear();
    sender.bounds[1] = QRect(0, 0, 40000, 1);
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(fresh, list, 2, error, nullptr),
              0x80004005u);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(advanced.calls.filter("SaveSenderSeamCoefToFile").size() == 2);
}

// A grid holds rows up to y = 16384 and columns up to x = 32768; one pixel
// further and its head could not match it, so the export is refused.
TEST_F(SeamCoefFileTest, GridLimitsAndTheFirstBoundPastThem) {
    AddProcessors(1);
    const int list[] = {0};
    struct SCase {
        QPoint bottomRight;
        uint32_t rc;
        int grid;
    };
    const SCase cases[] = {
        {QPoint(1, 16384), 0u, 2 * 16385},
        {QPoint(1, 16385), 0x80004005u, 0},
        {QPoint(32768, 0), 0u, 32769},
        {QPoint(32769, 0), 0x80004005u, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bottomRight.y());
        sender.bounds[0] = QRect(QPoint(0, 0), c.bottomRight);
        advanced.calls.clear();
        QString error;
        const QString path = Path("limit.seamCoef");
        QFile::remove(path);
        EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(path, list, 1, error, nullptr),
                  c.rc);
        if (c.rc == 0) {
            EXPECT_TRUE(
                advanced.calls.contains(QString("ReadSeamCoefFromRcvBySender(0,%1)").arg(c.grid)));
        } else {
            EXPECT_EQ(error, "主控1的区域过大，不能导出。");
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

// Each processor's read fills its share of 5 to 100 %: 5 + 95 i / n to
// 5 + 95 (i + 1) / n.
TEST_F(SeamCoefFileTest, EachProcessorsReadFillsItsShareOfTheBar) {
    AddProcessors(3);
    const int list[] = {0, 1, 2};
    QString error;
    EXPECT_EQ(Data().m_moduleOperation.ExportSeamCoefToFile(Path("three.seamCoef"), list, 3, error,
                                                            nullptr),
              0u);
    EXPECT_EQ(advanced.readRanges, (QList<QPair<int, int>>{{5, 36}, {36, 68}, {68, 100}}));
}

}  // namespace
}  // namespace blendlinetest
