// Sender and port layout files from the page's commands: the dialogs'
// captions, filters and proposed paths, the suffix of a typed name, files
// that xmllint reads with their roots, the question about locked ports, and
// the undo step only after a file was read.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "TestEnv.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

struct SDialogCall {
    QString title, dir, filter;
};

class LayoutFiles : public CToolBarFixture {
protected:
    void SetUp() override {
        CToolBarFixture::SetUp();
        auto runner = [this](QList<SDialogCall>* calls) {
            return [this, calls](QWidget*, const QString& title, const QString& d,
                                 const QString& filter) {
                *calls << SDialogCall{title, d, filter};
                return answerPath;
            };
        };
        layout::SetFileRunners(runner(&opens), runner(&saves));
    }
    static QString T(const char* text) { return Tr("CShortCutkeyOPLayout", text); }
    static QString Documents() {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // xmllint's verdict on a file and the name of its root. A cabinet type
    // is stored as its digest followed by a zero byte (and the custom type
    // as bytes 0x01), which no XML parser takes; the rest of the file must
    // be well-formed.
    static std::string Root(const QString& path) {
        const std::string in = "tr -d '\\000\\001' < '" + path.toStdString() + "' | ";
        std::string out;
        if (fenxtest::RunCommand(in + "xmllint --noout - 2>&1", &out) != 0)
            return "not well-formed: " + out;
        fenxtest::RunCommand(in + "xmllint --xpath 'name(/*)' -", &out);
        return QString::fromStdString(out).trimmed().toStdString();
    }
    // Every port's cabinets as "port:x,y,w,h#n".
    static QStringList Layout(CSender* s) {
        QStringList out;
        for (int p = 0; p < s->GetPortCount(); ++p) {
            const CTileSet* tiles = s->GetPort(p)->m_portProject.GetTileSet();
            for (int i = 0; i < tiles->GetCount(); ++i) {
                const CTile* t = tiles->GetTile(i);
                out << QString("%1:%2,%3,%4,%5#%6")
                           .arg(p)
                           .arg(t->GetX())
                           .arg(t->GetY())
                           .arg(t->GetWidth())
                           .arg(t->GetHeight())
                           .arg(t->GetConnectionIndex());
            }
        }
        return out;
    }
    // One numbered cabinet on each port, port p at x = 64 p.
    void Fill(CSender* s) {
        for (int p = 0; p < s->GetPortCount(); ++p) AddTile(s, p, 64 * p, 0, 64, 64, false, 0);
    }
    int Steps() { return History()->GetCanUndoStep(); }

    QString answerPath;
    QList<SDialogCall> opens, saves;
};

TEST_F(LayoutFiles, ExportsGetTheirSuffixAndAreReadableXml) {
    FENX_REQUIRE_TOOL("xmllint", "libxml2-utils");
    CSender* s = Open();
    Fill(s);
    answerPath = dir.filePath("wall");
    EXPECT_TRUE(Op()->SenderExport(s->GetId()));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].title, T("导出..."));
    EXPECT_EQ(saves[0].dir, Documents() + "/New");
    EXPECT_EQ(saves[0].filter, QString("Processor Project File(*.sprj)"));
    EXPECT_EQ(Root(dir.filePath("wall.sprj")), "SenderLayout");
    answerPath = dir.filePath("port");
    EXPECT_TRUE(Op()->PortExport());
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[1].filter, QString("Port Project File(*.pprj)"));
    EXPECT_EQ(Root(dir.filePath("port.pprj")), "PortLayout");
    // A name with another suffix stays as typed.
    answerPath = dir.filePath("wall.xml");
    EXPECT_TRUE(Op()->SenderExport(s->GetId()));
    EXPECT_EQ(Root(dir.filePath("wall.xml")), "SenderLayout");
    EXPECT_FALSE(QFile::exists(dir.filePath("wall.xml.sprj")));
    EXPECT_EQ(shown, QStringList(QVector<QString>(3, T("导出成功。")).toList()))
        << "each export says its end";
}

// A failed write is said, not only answered.
TEST_F(LayoutFiles, AFailedExportIsReported) {
    CSender* s = Open();
    answerPath = dir.filePath("missing/folder/wall");
    EXPECT_FALSE(Op()->SenderExport(s->GetId()));
    EXPECT_FALSE(Op()->PortExport());
    EXPECT_EQ(shown, (QStringList{T("导出失败。"), T("导出失败。")}));
    // Cancelled: no message.
    shown.clear();
    answerPath.clear();
    EXPECT_FALSE(Op()->SenderExport(s->GetId()));
    EXPECT_FALSE(Op()->PortExport());
    EXPECT_TRUE(shown.isEmpty());
}

// A layout file the user made read-only is refused, never replaced, and the
// message names it (the linked file when exported through a link).
TEST_F(LayoutFiles, AReadOnlyFileIsRefusedAndNamed) {
    CSender* s = Open();
    Fill(s);
    ASSERT_TRUE(QDir(dir.path()).mkpath("shared"));
    const QString text =
        T("布局文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。");
    for (const char* suffix : {".sprj", ".pprj"}) {
        const QString real = dir.filePath(QString("shared/wall") + suffix);
        const QString link = dir.filePath(QString("wall") + suffix);
        ASSERT_TRUE(fenxtest::WriteFile(real.toStdString(), "previous"));
        ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
        ASSERT_TRUE(QFile::link(real, link));
        for (const QString& path : {real, link}) {
            shown.clear();
            answerPath = path;
            EXPECT_FALSE(QString(suffix) == ".sprj" ? Op()->SenderExport(s->GetId())
                                                    : Op()->PortExport());
            EXPECT_EQ(shown, QStringList{text.arg(real)}) << path.toStdString();
            EXPECT_EQ(fenxtest::ReadFile(real.toStdString()), "previous");
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(LayoutFiles, ImportingOverLockedPortsAsksOnceAndNoKeepsThem) {
    CSender* s = Open(8);
    Fill(s);
    const QStringList saved = Layout(s);
    answerPath = dir.filePath("eight.sprj");
    ASSERT_TRUE(Op()->SenderExport(s->GetId()));
    shown.clear();
    for (int p = 0; p < 8; ++p) Tiles(s, p).DeleteAllTiles();
    AddTile(s, 2, 500, 500, 32, 32);
    AddTile(s, 5, 600, 600, 32, 32);
    s->GetPort(2)->SetFlagLock(true);
    s->GetPort(5)->SetFlagLock(true);
    const int before = Steps();
    answers << CMB_No;
    EXPECT_TRUE(Op()->SenderImport(s->GetId()));
    EXPECT_EQ(shown, (QStringList{T("存在输出口锁定，是否要覆盖锁定输出口？"), T("导入成功。")}));
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].title, T("导入..."));
    EXPECT_EQ(opens[0].dir, Documents());
    EXPECT_EQ(opens[0].filter, QString("Processor Project File(*.sprj)"));
    QStringList kept = saved;
    kept[2] = "2:500,500,32,32#-1";
    kept[5] = "5:600,600,32,32#-1";
    EXPECT_EQ(Layout(s), kept);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(Steps()),
              CSenderRecordItem::Operation_Type_Import_Sender_Data);
    // Yes replaces the locked ports too.
    shown.clear();
    answers << CMB_Yes;
    EXPECT_TRUE(Op()->SenderImport(s->GetId()));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(Layout(s), saved);
    // The question closed without an answer is no consent either.
    Tiles(s, 2).DeleteAllTiles();
    AddTile(s, 2, 500, 500, 32, 32);
    s->GetPort(2)->SetFlagLock(true);
    shown.clear();
    answers << CMB_Cancel;
    EXPECT_TRUE(Op()->SenderImport(s->GetId()));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(Layout(s)[2], QString("2:500,500,32,32#-1"));
}

TEST_F(LayoutFiles, ImportingWithoutLockedPortsReplacesEveryPort) {
    CSender* s = Open(4);
    Fill(s);
    const QStringList saved = Layout(s);
    answerPath = dir.filePath("four.sprj");
    ASSERT_TRUE(Op()->SenderExport(s->GetId()));
    for (int p = 0; p < 4; ++p) Tiles(s, p).GetTile(0)->Offset(7, 7);
    ASSERT_TRUE(History()->AddOneStep(CSenderRecordItem::Operation_Type_Move_Tiles));
    shown.clear();
    EXPECT_TRUE(Op()->SenderImport(s->GetId()));
    EXPECT_EQ(shown, QStringList{T("导入成功。")}) << "asked nothing, said its end";
    EXPECT_EQ(Layout(s), saved);
    // The import is undone in one step.
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 1);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetX(), 7);
}

// A refused file is said with the reader's reason and leaves the history,
// the project and the canvas as they were; a cancelled dialog or an unknown
// sender reads nothing.
TEST_F(LayoutFiles, ARefusedImportSaysWhyAndChangesNothing) {
    CSender* s = Open(4);
    Fill(s);
    answerPath = dir.filePath("good.sprj");
    ASSERT_TRUE(Op()->SenderExport(s->GetId()));
    answerPath = dir.filePath("good.pprj");
    ASSERT_TRUE(Op()->PortExport());
    // GBK bytes (C4 E3) under a UTF-8 declaration, on the third line.
    const QByteArray gbk =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SenderLayout>\n"
        "<SenderLayout Name=\"\xc4\xe3\"/></SenderLayout>";
    const QString path = dir.filePath("gbk.sprj");
    ASSERT_TRUE(fenxtest::WriteFile(path.toStdString(), gbk.toStdString()));
    ASSERT_TRUE(
        fenxtest::WriteFile(dir.filePath("gbk.pprj").toStdString(),
                            QByteArray(gbk).replace("SenderLayout", "PortLayout").toStdString()));
    const QString encoding =
        Tr("CXmlDocumentReader", "第%1行：%2")
            .arg("3", Tr("CXmlDocumentReader", "文件中有不属于其声明编码的文字。"));
    const QString unreadable = Tr("QObject", "无法读取该文件。");
    const struct {
        bool sender;
        const char* file;
        QString reason;
    } cases[] = {
        {true, "gbk.sprj", encoding},
        {false, "gbk.pprj", encoding},
        {true, "missing.sprj", unreadable},
        {false, "missing.pprj", unreadable},
        {true, "good.pprj", Tr("QObject", "该文件不是主控布局文件。")},
        {false, "good.sprj", Tr("QObject", "该文件不是输出口布局文件。")},
    };
    const QStringList saved = Layout(s);
    const int before = Steps();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        shown.clear();
        host.refreshes.clear();
        answerPath = dir.filePath(c.file);
        EXPECT_FALSE(c.sender ? Op()->SenderImport(s->GetId()) : Op()->PortImport());
        EXPECT_EQ(shown, QStringList{T("导入失败。%1").arg(c.reason)});
        EXPECT_TRUE(host.refreshes.isEmpty());
        EXPECT_EQ(Layout(s), saved);
        EXPECT_EQ(Steps(), before);
    }
    shown.clear();
    EXPECT_FALSE(Op()->SenderImport(QUuid::createUuid()));
    answerPath.clear();
    EXPECT_FALSE(Op()->SenderImport(s->GetId()));
    EXPECT_FALSE(Op()->PortImport());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Layout(s), saved);
    EXPECT_EQ(Steps(), before);
}

TEST_F(LayoutFiles, APortImportIsOneStepAndRefreshesEverything) {
    CSender* s = Open(4, 1);
    AddTile(s, 1, 0, 0, 64, 64, false, 0);
    AddTile(s, 1, 64, 0, 64, 64, false, 1);
    answerPath = dir.filePath("one.pprj");
    ASSERT_TRUE(Op()->PortExport());
    SelectPort(0, 3);
    const int before = Steps();
    host.refreshes.clear();
    shown.clear();
    EXPECT_TRUE(Op()->PortImport());
    EXPECT_EQ(shown, QStringList{T("导入成功。")});
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].filter, QString("Port Project File(*.pprj)"));
    EXPECT_EQ(Layout(s),
              (QStringList{"1:0,0,64,64#0", "1:64,0,64,64#1", "3:0,0,64,64#0", "3:64,0,64,64#1"}));
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(Steps()),
              CSenderRecordItem::Operation_Type_Import_Port_Data);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0xFFFFFFFFu);
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_FALSE(host.refreshes[0].partial || host.refreshes[0].layout);
}

// On the demo device set: the layout saved, the cabinets deleted from the
// canvas, and the file read back gives the same cabinets.
TEST_F(LayoutFiles, InDemoModeALayoutComesBackFromItsFile) {
    CSender* s = Open(4);
    Project().SetDemoModeEnable(true);
    AddTile(s, 0, 0, 0, 128, 128, false, 0);
    AddTile(s, 0, 128, 0, 128, 128, false, 1);
    AddTile(s, 1, 0, 128, 128, 128, false, 0);
    const QStringList saved = Layout(s);
    answerPath = dir.filePath("demo");
    ASSERT_TRUE(Op()->SenderExport(s->GetId()));
    for (int p = 0; p < 2; ++p) {
        SelectPort(0, p);
        View()->UpdataFromTile(0x4000);
        ASSERT_TRUE(Op()->ToolBarOperation(eTbo_SelectAll, -1, -1, -1));
        ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Delete, -1, -1, -1));
    }
    ASSERT_TRUE(Layout(s).isEmpty());
    answerPath = dir.filePath("demo.sprj");
    EXPECT_TRUE(Op()->SenderImport(s->GetId()));
    EXPECT_EQ(Layout(s), saved);
    View()->UpdataFromTile(0x4000);
    EXPECT_EQ(View()->CabinetItems().size(), 3);
    Project().SetDemoModeEnable(false);
}

}  // namespace
