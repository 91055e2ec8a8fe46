// The English translation files, one per library, against the texts Qt's
// own lupdate finds in each library's folder, and the compiled file beside
// the program against them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QTranslator>
#include <QXmlStreamReader>

#include "InterfaceTexts.h"
#include "TestEnv.h"

namespace {

// Holds the translation sources, the compiled file and the terms script to one another. ReadTs
// turns a .ts file into a map from context and source text to translation, and the first two tests
// walk the library table with it: one asks whether each text found in the code has an entry, the
// other whether the compiled file gives the same English. The terms test runs the script on small
// files written into the test's home folder, then on the real ones. No test needs another to have
// run before it.
struct STranslation {
    QString text;
    bool unfinished = false;
};
using Key = QPair<QString, QString>;  // context, source

// Gives an empty map both for a file that cannot be opened and for one that is not well formed, so
// callers see no difference between these and a file without texts.
QMap<Key, STranslation> ReadTs(const QString& path) {
    QMap<Key, STranslation> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    QString context, source;
    STranslation tr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name comes before its messages, so it stays in force for each of them
            // until the next name element.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be taken first: readElementText moves the reader on to the end
            // tag, where they are gone.
            tr.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            // readElementText accepts text only. A child element, such as a plural form, is an
            // error and so empties the whole result below.
            tr.text = xml.readElementText();
            // The translation follows its source within a message, so the key is complete here. A
            // repeated key replaces the earlier entry.
            out.insert({context, source}, tr);
        }
    }
    // An error anywhere drops what was read before it, so a file cut short does not pass for a
    // smaller complete one.
    return xml.hasError() ? QMap<Key, STranslation>() : out;
}

// Set during static initialisation, so SourceDir has to work before main runs.
const QString kLanguageDir = QString::fromStdString(fenxtest::SourceDir()) + "/Fenx/Fenx/Language";

// Every folder that holds interface texts, with its translation file.
const struct {
    // The stem of the file names: "Layout" gives Layout_en.ts here, and found_Layout.ts and
    // lupdate_Layout.log in the test's home folder.
    const char* library;
    const char* folder;
} kLibraries[] = {
    {"Fenx", "Fenx/Fenx"},
    {"FenxData", "Fenx/FenxData"},
    {"Devlogic", "Fenx/Devlogic"},
    {"Dialogkit", "Fenx/Dialogkit"},
    {"OstrelControl", "CommonPrj/OstrelControl"},
    {"Basalune", "CommonPrj/Basalune"},
    {"Lumavex", "CommonPrj/Lumavex"},
    {"Tintoria", "CommonPrj/Tintoria"},
    {"Blendline", "Fenx/InterfaceShow/Blendline"},
    {"Calibration", "Fenx/InterfaceShow/Calibration"},
    {"Control", "Fenx/InterfaceShow/Control"},
    {"Feedstage", "Fenx/InterfaceShow/Feedstage"},
    {"Huecraft", "Fenx/InterfaceShow/Huecraft"},
    {"Layout", "Fenx/InterfaceShow/Layout"},
    {"Monitoring", "Fenx/InterfaceShow/Monitoring"},
    {"Quillmere", "Fenx/InterfaceShow/Quillmere"},
    {"Statusboard", "Fenx/InterfaceShow/Statusboard"},
};

// The check runs one way: an entry in our files that lupdate no longer finds is not reported.
TEST(Translation, EveryTextLupdateFindsInEachLibraryHasItsEnglishText) {
    FENX_REQUIRE_TOOL("lupdate", "qttools5-dev-tools");
    const std::string src = fenxtest::SourceDir();
    int total = 0;
    for (const auto& lib : kLibraries) {
        SCOPED_TRACE(lib.library);
        const std::string found = fenxtest::HomeDir() + "/found_" + lib.library + ".ts";
        const std::string log = fenxtest::HomeDir() + "/lupdate_" + lib.library + ".log";
        // The error stream goes into the log as well, since the log is searched for warnings
        // below. The quotes keep paths with spaces whole.
        ASSERT_EQ(fenxtest::RunCommand("lupdate -no-obsolete -locations none '" + src + "/" +
                                       lib.folder + "' -ts '" + found + "' > '" + log + "' 2>&1"),
                  0);
        // A tr() lupdate cannot place is a text nobody can translate.
        QFile logFile(QString::fromStdString(log));
        ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(logFile.readAll());
        EXPECT_FALSE(said.contains("cannot be called")) << said.toStdString();
        const auto texts = ReadTs(QString::fromStdString(found));
        const auto ours = ReadTs(kLanguageDir + "/" + lib.library + "_en.ts");
        total += texts.size();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // The key includes the context, so the same Chinese text used in two classes needs an
            // entry under each.
            const auto mine = ours.find(it.key());
            // Must end the test rather than go on, because the iterator is dereferenced next.
            ASSERT_NE(mine, ours.end())
                << it.key().first.toStdString() << ": " << it.key().second.toStdString();
            EXPECT_FALSE(mine->unfinished) << it.key().second.toStdString();
            EXPECT_FALSE(mine->text.trimmed().isEmpty()) << it.key().second.toStdString();
        }
    }
    // An empty map passes the loop above without a single check, so this floor catches a search
    // that found little or nothing.
    EXPECT_GT(total, 1500);
}

TEST(Translation, CompiledFileBesideTheProgramGivesTheTextsOfTheSourceFiles) {
    QTranslator translator;
    ASSERT_TRUE(translator.load("Fenx_en", QCoreApplication::applicationDirPath() + "/Language"));
    int checked = 0;
    for (const auto& lib : kLibraries) {
        const auto ours = ReadTs(kLanguageDir + "/" + lib.library + "_en.ts");
        for (auto it = ours.begin(); it != ours.end(); ++it) {
            if (it->unfinished) continue;
            const QString got = translator.translate(it.key().first.toUtf8().constData(),
                                                     it.key().second.toUtf8().constData());
            // A text missing from the compiled file comes back empty and so differs from any
            // English text that is not.
            EXPECT_EQ(got.toStdString(), it->text.toStdString())
                << lib.library << ": " << it.key().second.toStdString();
            ++checked;
        }
    }
    // With no source file read, the loops would compare nothing and pass.
    EXPECT_GT(checked, 0);
    // A text the file does not hold stays as it is (empty from the translator).
    EXPECT_TRUE(translator.translate("QMenuArea", "没有的文字").isEmpty());
}

// The terms check of the translation script over small files: a Chinese text
// read two ways in two libraries, a word the glossary rules out, and a piece
// the code glues to others are each named; a meaning the glossary lists and
// a list separator are not; a placeholder glued to a word either side is
// named, one in a form the glossary allows is not. The project's own files
// pass.
TEST(Translation, TermsCheckNamesTwoWaysGlossaryWordsAndPiecesOfSentences) {
    FENX_REQUIRE_TOOL("python3", "python3");
    const std::string dir = fenxtest::HomeDir() + "/terms";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    // The texts go into the XML unescaped, so they must not contain characters such as & or <.
    auto ts = [](const std::string& context,
                 const std::vector<std::pair<const char*, const char*>>& texts) {
        std::string s =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
            "<TS version=\"2.1\" language=\"en_US\">\n<context>\n<name>" +
            context + "</name>\n";
        for (const auto& t : texts)
            s += std::string("<message><source>") + t.first + "</source><translation>" + t.second +
                 "</translation></message>\n";
        return s + "</context>\n</TS>\n";
    };
    // One table for each kind of exception or ban: the two readings of 关闭, the banned wording, and
    // the joined placeholder forms.
    ASSERT_TRUE(fenxtest::WriteFile(
        dir + "/Glossary.md",
        "## One text, more than one meaning\n\n| Chinese | English |\n"
        "| --- | --- |\n| 关闭 | \"Close\" (a window), \"Off\" (a switch) |\n\n"
        "## Words not to use\n\n| Chinese | Not |\n| --- | --- |\n"
        "| 低延迟 | \"low latency\" |\n\n"
        "## Placeholders joined to letters\n\n| Form | Where |\n"
        "| --- | --- |\n| \"%nx%n\" | a size |\n| \"0x%n\", \"%nV\" | codes |\n"));
    // Read with Layout_en.ts below, five entries are wrong: 回读成功。 differs by a hyphen, "Low
    // latency" is banned despite its capital, "Sender " ends in a space, and "Types%1are used" and
    // "Row %1th" touch letters. The other four are allowed.
    ASSERT_TRUE(
        fenxtest::WriteFile(dir + "/Fenx_en.ts", ts("A", {{"回读成功。", "Read-back done."},
                                                          {"关闭", "Close"},
                                                          {"、", ", "},
                                                          {"低延迟", "Low latency"},
                                                          {"主控", "Sender "},
                                                          {"类型(%1)在用", "Types%1are used"},
                                                          {"第%1行", "Row %1th"},
                                                          {"%1x%2,0x%3", "%1x%2, 0x%3"},
                                                          {"%1V", "%1V"}})));
    ASSERT_TRUE(fenxtest::WriteFile(dir + "/Layout_en.ts",
                                    ts("B", {{"回读成功。", "Read back done."}, {"关闭", "Off"}})));
    const std::string script = "'" + fenxtest::SourceDir() + "/scripts/translations.py' terms";
    std::string out;
    // The variable points the script at the small files; the last run leaves it out and so takes
    // the project's own.
    EXPECT_NE(
        fenxtest::RunCommand("FENX_LANGUAGE_DIR='" + dir + "' python3 " + script + " 2>&1", &out),
        0);
    const QStringList lines = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    QStringList named;
    for (const QString& l : lines)
        if (!l.contains("disagree")) named << l;
    // The exact count shows that nothing allowed was named too, which the searches below would not
    // notice.
    EXPECT_EQ(named.size(), 5) << out;
    EXPECT_TRUE(QString::fromStdString(out).contains("回读成功。 reads")) << out;
    EXPECT_TRUE(QString::fromStdString(out).contains("\"low latency\" against the glossary"))
        << out;
    EXPECT_TRUE(QString::fromStdString(out).contains("\"主控\" is a piece of a sentence")) << out;
    EXPECT_TRUE(QString::fromStdString(out).contains("\"类型(%1)在用\" glues a placeholder"))
        << out;
    EXPECT_TRUE(QString::fromStdString(out).contains("\"第%1行\" glues a placeholder")) << out;
    EXPECT_EQ(fenxtest::RunCommand("python3 " + script + " 2>&1", &out), 0) << out;
}

// Qt's own texts (file choosers, standard buttons) come in the interface
// language from the files beside the program.
TEST(Translation, QtsOwnTextsForChineseAndEnglishLieBesideTheProgram) {
    const QString dir = QCoreApplication::applicationDirPath() + "/Language";
    QTranslator chinese;
    // load also tries shorter names, cut at the underscores, so success alone does not show that
    // the Chinese file was found. The translated "Open" does.
    ASSERT_TRUE(chinese.load("qtbase_zh_CN", dir));
    EXPECT_TRUE(fenxtest::HasCjk(chinese.translate("QFileDialog", "Open")));
    QTranslator english;
    // Loading is all that is checked here, as Qt's source texts are English already.
    EXPECT_TRUE(english.load("qtbase_en", dir));
}

}  // namespace
