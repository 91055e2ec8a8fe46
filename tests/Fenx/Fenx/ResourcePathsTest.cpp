// Every fixed resource path the program's sources name (":/..." with an
// image or style suffix, in a string or a style sheet's url()) is the alias
// of a file in one of the resource files, and that file exists: a missing
// one shows as an empty icon nobody notices. Paths the program finishes at
// run time are checked by their pieces: a folder handed to a button
// (`CToolButton::SetIcon` and the like add "/Normal.svg" and "/Disable.svg")
// holds both pictures, and a prefix ending in '/' is a folder of pictures.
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

// The source files of the program's folders, path and text.
QList<QPair<QString, QString>> Sources(const QString& root) {
    QList<QPair<QString, QString>> out;
    for (const QString& folder : kFolders) {
        QDirIterator it(root + "/" + folder, {"*.cpp", "*.h", "*.qss"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QFile f(source);
            if (f.open(QIODevice::ReadOnly)) out.append({source, QString::fromUtf8(f.readAll())});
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
    for (const auto& [source, text] : Sources(root)) {
        auto m = named.globalMatch(text);
        while (m.hasNext()) {
            const QString path = m.next().captured(1);
            if (!aliases.contains(path))
                unknown << QDir(root).relativeFilePath(source) + ": " + path;
        }
    }
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join("\n").toStdString();
}

// A text such as "TreeCtr/ToolBar/Delete", ":/Control/AdvColorAdj/" or
// "/Feedstage/OutputSet/Undo_", whose first folder is a resource folder, is
// the start of a path the program finishes at run time: resources must
// start with it, and a button's pictures come in pairs, the disabled one
// beside the normal one ("/Normal.svg" and "/Disable.svg", or "Normal.svg"
// and "Disable.svg" after a prefix). A text with a lone leading '/' is a
// piece put after another prefix (":/Port" + "/Port/PrimaryON"): some
// resource holds it.
TEST(Resources, EveryPathTheProgramBuildsAtRunTimeStartsResources) {
    const QString root = QString::fromStdString(fenxtest::SourceDir());
    QStringList missingFiles;
    const QSet<QString> aliases = Aliases(root, &missingFiles);
    QSet<QString> tops;
    for (const QString& a : aliases) {
        const QStringList parts = a.split('/', Qt::SkipEmptyParts);
        if (parts.size() > 1) tops.insert(parts.first());
    }
    ASSERT_TRUE(tops.contains("ToolBar"));
    auto starts = [&](const QString& prefix) {
        for (const QString& a : aliases)
            if (a.startsWith(prefix)) return true;
        return false;
    };
    auto holds = [&](const QString& piece) {
        for (const QString& a : aliases)
            if (a.contains(piece)) return true;
        return false;
    };
    static const QRegularExpression folder(
        R"RE("(:?/)?((?:[A-Z][A-Za-z0-9_]*/)+[A-Z][A-Za-z0-9_]*/?)")RE");
    QStringList wrong;
    int seen = 0;
    for (const auto& [source, text] : Sources(root)) {
        auto m = folder.globalMatch(text);
        while (m.hasNext()) {
            const auto match = m.next();
            const QString path = "/" + match.captured(2);
            if (!tops.contains(match.captured(2).section('/', 0, 0))) continue;
            ++seen;
            const QString where = QDir(root).relativeFilePath(source) + ": " + match.captured(0);
            if (match.captured(1) == "/" && !starts(path)) {
                if (!holds(path)) wrong << where + " is in no resource path";
                continue;
            }
            const bool open = path.endsWith('/') || path.endsWith('_');
            if (!(open ? starts(path) : starts(path + "/"))) {
                wrong << where + " starts no resource path";
                continue;
            }
            const QString sep = open ? QString() : QString("/");
            const bool normal = aliases.contains(path + sep + "Normal.svg");
            const bool disabled = aliases.contains(path + sep + "Disable.svg");
            if (normal != disabled)
                wrong << where + " lacks " + sep + (normal ? "Disable.svg" : "Normal.svg");
        }
    }
    EXPECT_GT(seen, 50);
    wrong.removeDuplicates();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

}  // namespace
