// The English translation file against the texts Qt's own lupdate finds in
// the shell, the widget library, the device-information and colour-adjustment
// pages, and the compiled file against it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QTranslator>
#include <QXmlStreamReader>

#include "TestEnv.h"

namespace {

struct STranslation {
    QString text;
    bool unfinished = false;
};
using Key = QPair<QString, QString>;  // context, source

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
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            tr.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            tr.text = xml.readElementText();
            out.insert({context, source}, tr);
        }
    }
    return xml.hasError() ? QMap<Key, STranslation>() : out;
}

const QString kTs =
    QString::fromStdString(fenxtest::SourceDir()) + "/Fenx/Fenx/Language/Fenx_en.ts";

TEST(Translation, EveryTextOfTheShellWidgetLibraryAndDevicePageHasItsEnglishText) {
    FENX_REQUIRE_TOOL("lupdate", "qttools5-dev-tools");
    const std::string found = fenxtest::HomeDir() + "/found.ts";
    const std::string src = fenxtest::SourceDir();
    ASSERT_EQ(fenxtest::RunCommand("lupdate -silent -no-obsolete -locations none '" + src +
                                   "/Fenx/Fenx' '" + src + "/CommonPrj/OstrelControl' '" + src +
                                   "/Fenx/InterfaceShow/Statusboard' '" + src +
                                   "/Fenx/InterfaceShow/Huecraft' -ts '" + found + "' 2>&1"),
              0);
    const auto texts = ReadTs(QString::fromStdString(found));
    const auto ours = ReadTs(kTs);
    ASSERT_GT(texts.size(), 40);
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const auto mine = ours.find(it.key());
        ASSERT_NE(mine, ours.end())
            << it.key().first.toStdString() << ": " << it.key().second.toStdString();
        EXPECT_FALSE(mine->unfinished) << it.key().second.toStdString();
        EXPECT_FALSE(mine->text.trimmed().isEmpty()) << it.key().second.toStdString();
    }
}

TEST(Translation, CompiledFileBesideTheProgramGivesTheTextsOfTheSourceFile) {
    const auto ours = ReadTs(kTs);
    ASSERT_FALSE(ours.isEmpty());
    QTranslator translator;
    ASSERT_TRUE(translator.load("Fenx_en", QCoreApplication::applicationDirPath() + "/Language"));
    for (auto it = ours.begin(); it != ours.end(); ++it) {
        const QString got = translator.translate(it.key().first.toUtf8().constData(),
                                                 it.key().second.toUtf8().constData());
        EXPECT_EQ(got, it->text) << it.key().second.toStdString();
    }
    // A text the file does not hold stays as it is (empty from the translator).
    EXPECT_TRUE(translator.translate("QMenuArea", "没有的文字").isEmpty());
}

}  // namespace
