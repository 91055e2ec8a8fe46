// Every fixed resource path the program's sources name (":/..." with an
// image or style suffix, in a string or a style sheet's url()) is the alias
// of a file in one of the resource files, and that file exists: a missing
// one shows as an empty icon nobody notices.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "TestEnv.h"

namespace {

const QStringList kFolders = {"Fenx", "CommonPrj", "Hw", "ChipLib"};

// Aliases of all resource files, with the prefix; files that are missing on
// disk are listed apart.
QSet<QString> Aliases(const QString& root, QStringList* missingFiles) {
    QSet<QString> out;
    for (const QString& folder : kFolders) {
        QDirIterator it(root + "/" + folder, {"*.qrc"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString qrc = it.next();
            QFile f(qrc);
            if (!f.open(QIODevice::ReadOnly)) continue;
            QXmlStreamReader xml(&f);
            QString prefix = "/";
            while (!xml.atEnd()) {
                if (!xml.readNextStartElement()) continue;
                if (xml.name() == QLatin1String("qresource")) {
                    prefix = xml.attributes().value("prefix").toString();
                    if (prefix.isEmpty()) prefix = "/";
                } else if (xml.name() == QLatin1String("file")) {
                    const QString alias = xml.attributes().value("alias").toString();
                    const QString file = xml.readElementText();
                    if (!QFileInfo::exists(QFileInfo(qrc).path() + "/" + file))
                        *missingFiles << qrc + ": " + file;
                    QString path = (prefix.endsWith('/') ? prefix : prefix + "/") +
                                   (alias.isEmpty() ? file : alias);
                    out.insert(path);
                }
            }
        }
    }
    return out;
}

TEST(Resources, EveryFixedPathTheSourcesNameIsInAResourceFile) {
    const QString root = QString::fromStdString(fenxtest::SourceDir());
    QStringList missingFiles;
    const QSet<QString> aliases = Aliases(root, &missingFiles);
    EXPECT_TRUE(missingFiles.isEmpty()) << missingFiles.join("\n").toStdString();
    ASSERT_GT(aliases.size(), 100);
    // A path made of pieces at run time holds '%' or ends before the suffix
    // and is not matched here.
    static const QRegularExpression named(
        R"RE((?:"|url\():(/[A-Za-z0-9_./ -]+\.(?:svg|png|jpg|gif|ico|qss))(?:"|\)))RE");
    QStringList unknown;
    for (const QString& folder : kFolders) {
        QDirIterator it(root + "/" + folder, {"*.cpp", "*.h", "*.qss"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QFile f(source);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto m = named.globalMatch(text);
            while (m.hasNext()) {
                const QString path = m.next().captured(1);
                if (!aliases.contains(path))
                    unknown << QDir(root).relativeFilePath(source) + ": " + path;
            }
        }
    }
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join("\n").toStdString();
}

}  // namespace
