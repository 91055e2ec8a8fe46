// The soft-edge record log: off without its switch, UTF-8 with CR LF when on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "BlendlineData.h"
#include "ConstantData.h"

namespace {

QString LogDir() {
    return CConstantData::GetDataDir() + "/Log";
}

void SetSwitch(const char* value) {
    QDir().mkpath(CConstantData::GetDataDir() + "/LedConfig");
    QSettings ini(CConstantData::GetDataDir() + "/LedConfig/SystemConfigUI.ini",
                  QSettings::IniFormat);
    ini.setValue("Config/RecordBlendline", value);
    ini.sync();
}

QByteArray OnlyLog() {
    const QStringList names = QDir(LogDir()).entryList({"BlendlineRecord*.log"}, QDir::Files);
    EXPECT_EQ(names.size(), 1);
    if (names.size() != 1) return {};
    EXPECT_TRUE(QRegularExpression("^BlendlineRecord\\d{4}-\\d\\d-\\d\\d \\d{6}\\.log$")
                    .match(names[0])
                    .hasMatch())
        << names[0].toStdString();
    QFile f(LogDir() + "/" + names[0]);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

const QRegularExpression kStamp("^\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}");
// The header of a line or rectangle record: the stamp and its colon.
const QRegularExpression kHeader(
    "^\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}: --------------------:\\r$");

TEST(BlendlineRecord, OffWritesNothing) {
    for (const char* value : {static_cast<const char*>(nullptr), "2", "0"}) {
        if (value != nullptr) SetSwitch(value);
        CBlendlineData data;
        EXPECT_FALSE(data.RecordFile_Open());
        data.RecordFile_AddText("x");
        data.RecordFile_SaveCurrentLine("x");
        EXPECT_FALSE(QDir(LogDir()).exists()) << (value ? value : "no file");
    }
}

TEST(BlendlineRecord, TextRecord) {
    SetSwitch("1");
    {
        CBlendlineData data;
        data.RecordFile_AddText(QString::fromUtf8("边缘 1.05"));
    }
    const QByteArray bytes = OnlyLog();
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3);  // two lines and the empty rest
    EXPECT_TRUE(lines[0].endsWith("  Soft Edge Value:\r"));
    EXPECT_TRUE(kStamp.match(QString::fromUtf8(lines[0])).hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QByteArray("\xe8\xbe\xb9\xe7\xbc\x98 1.05\r"));
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST(BlendlineRecord, CurrentLineRecord) {
    SetSwitch("1");
    {
        CBlendlineData data;
        data.RecordFile_SaveCurrentLine("none");  // no current line: nothing
        ASSERT_TRUE(data.AddLine(true, 7, 2, 3, true));
        SBlendlinePixel& p = data.CurLineGetLine()->pixels[1];
        p.lt = {kSidePresent, 1, 2, 300, {1.25f, 0.0f}};
        p.rb.value[0] = 0.00009f;  // starred by its value, though it prints 0.0001
        data.RecordFile_SaveCurrentLine("T");
    }
    const QList<QByteArray> lines = OnlyLog().split('\n');
    // An empty line, the time stamp, the header, three pixels, the brace.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "\r");
    EXPECT_TRUE(kHeader.match(QString::fromUtf8(lines[1])).hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "T   | 7  Start:2  Length:3{\r");
    EXPECT_EQ(lines[4],
              "  3\t1-2-300 1  LT: *    0.0000      1.2500  0-0-0 0  RB: *    0.0001      "
              "1.0000  \r");
    EXPECT_EQ(lines[6], "}");
}

TEST(BlendlineRecord, RectRecord) {
    SetSwitch("1");
    {
        CBlendlineData data;
        const uint8_t codes[4] = {128, 1, 254, 0};
        QRect r;
        r.setCoords(3, 5, 5, 7);  // W 2, H 2
        data.RecordFile_SaveRectData("R", r, codes);
    }
    const QList<QByteArray> lines = OnlyLog().split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "\r");
    EXPECT_TRUE(kHeader.match(QString::fromUtf8(lines[1])).hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "R   Rect(3,5,W2,H2){\r");
    EXPECT_EQ(lines[3], QByteArray("\xe8\xa1\x8c\t 3\t 4\t\r"));
    EXPECT_EQ(lines[4], "  5\t 128\t 1\t\r");
    EXPECT_EQ(lines[5], "  6\t 254\t 0\t\r");
    EXPECT_EQ(lines[6], "}");
}

TEST(BlendlineRecord, SizeLimitStartsANewFile) {
    // A file of exactly 5 MiB takes one more record; past that it is closed.
    SetSwitch("1");
    CBlendlineData data;
    // Stamp line: 18 characters, "  Soft Edge Value:" and CR LF; text and CR LF.
    const int fill = 5242880 - (18 + 18 + 2) - 2;
    data.RecordFile_AddText(QString(fill, QChar('a')));
    const QStringList names = QDir(LogDir()).entryList({"BlendlineRecord*.log"}, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    const QString first = LogDir() + "/" + names[0];
    data.RecordFile_AddText("at limit");
    data.RecordFile_AddText("past limit");
    data.RecordFile_Close();
    // The last record goes to a new file, or is lost when the new name is
    // taken in the same second; the full file ends with the record before it.
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 5242880 + 38 + 10);
    ASSERT_TRUE(f.seek(f.size() - 10));
    EXPECT_EQ(f.readAll(), QByteArray("at limit\r\n"));
}

}  // namespace
