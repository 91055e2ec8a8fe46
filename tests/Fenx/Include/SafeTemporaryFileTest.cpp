// Whole-file saves through a temporary of their own: overlapping saves of
// one file, a save that is not committed, and what killed saves left; the
// same through the save file used as QSaveFile is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "LockedSaveFile.h"
#include "SaveFiles.h"
#include "SafeTemporaryFile.h"
#include "TestEnv.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Names(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// A second save of the file runs while the first writes: each has its own
// temporary, the last one committed is the file, whole.
TEST(SafeTemporaryFile, OverlappingSavesLeaveOneWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("name.dat");
    ASSERT_TRUE(Write(path, "previous"));
    CSafeTemporaryFile outer(path);
    ASSERT_TRUE(outer.IsValid());
    QFile out(outer.Path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("first, part one;");
    out.flush();
    {
        CSafeTemporaryFile inner(path);
        ASSERT_TRUE(inner.IsValid());
        EXPECT_NE(inner.Path(), outer.Path());
        EXPECT_TRUE(QFile::exists(outer.Path())) << "a running save's temporary stays";
        ASSERT_TRUE(Write(inner.Path(), "second"));
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(Read(path), QByteArray("second"));
    out.write(" part two");
    out.close();
    fenxtest::CSyncRecorder syncs(path.toStdString());
    EXPECT_TRUE(outer.Commit());
    EXPECT_TRUE(syncs.SavedDurably());
    EXPECT_EQ(Read(path), QByteArray("first, part one; part two"));
    EXPECT_EQ(Names(dir.path()), QStringList{"name.dat"});
}

// What killed saves left goes with the next save; a save that ends without
// its commit leaves the file as it was and no temporary.
TEST(SafeTemporaryFile, StaleTemporariesGoAndAnUncommittedSaveKeepsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("name.dat");
    ASSERT_TRUE(Write(path, "previous"));
    ASSERT_TRUE(Write(dir.filePath(QString("name.dat") + fenxtest::kStaleSuffix), "half"));
    ASSERT_TRUE(Write(dir.filePath("name.dat.bak"), "kept"));
    ASSERT_TRUE(Write(dir.filePath("name.dat.part"), "kept"));
    {
        CSafeTemporaryFile save(path);
        ASSERT_TRUE(save.IsValid());
        ASSERT_TRUE(Write(save.Path(), "new, never committed"));
    }
    EXPECT_EQ(Read(path), QByteArray("previous"));
    EXPECT_EQ(Names(dir.path()), (QStringList{"name.dat", "name.dat.bak", "name.dat.part"}));
    CSafeTemporaryFile none(dir.filePath("no/such/name.dat"));
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.Commit());
}

// A flush the disk refuses fails the commit: the file stays as it was.
TEST(SafeTemporaryFile, AFailedFlushKeepsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("name.dat");
    ASSERT_TRUE(Write(path, "previous"));
    {
        CSafeTemporaryFile save(path);
        ASSERT_TRUE(Write(save.Path(), "new"));
        fenxtest::CSyncRecorder failing(path.toStdString(), EIO);
        EXPECT_FALSE(save.Commit());
    }
    EXPECT_EQ(Read(path), QByteArray("previous"));
    EXPECT_EQ(Names(dir.path()), QStringList{"name.dat"});
}

// The save file of the settings, project, archive and page writers, row by
// row: what it leaves beside the file and what the file holds afterwards.
// Regression: QSaveFile left "<file>.XXXXXX" of killed saves for ever; the
// commit flushes the file before its rename and the folder after.
TEST(LockedSaveFile, CommitCancelAndStaleTemporaries) {
    struct SCase {
        const char* name;
        QIODevice::OpenMode mode;
        bool cancel;
        bool opens, commits;
        QByteArray file;
    };
    const SCase cases[] = {
        {"committed", QIODevice::WriteOnly, false, true, true, "new"},
        {"unbuffered text", QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Text, false,
         true, true, "new"},
        {"cancelled", QIODevice::WriteOnly, true, true, false, "previous"},
        {"append refused", QIODevice::WriteOnly | QIODevice::Append, false, false, false,
         "previous"},
        {"read refused", QIODevice::ReadOnly, false, false, false, "previous"},
    };
    for (const SCase& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("set.xml");
        ASSERT_TRUE(Write(path, "previous"));
        ASSERT_TRUE(Write(dir.filePath(QString("set.xml") + fenxtest::kStaleSuffix), "half"));
        fenxtest::CSyncRecorder syncs(path.toStdString());
        {
            CLockedSaveFile f(path);
            EXPECT_EQ(f.open(c.mode), c.opens) << c.name;
            if (c.opens) {
                EXPECT_EQ(f.write("new"), 3) << c.name;
            }
            if (c.cancel) f.cancelWriting();
            EXPECT_EQ(f.commit(), c.commits) << c.name;
        }
        if (c.commits) {
            EXPECT_TRUE(syncs.SavedDurably()) << c.name;
        } else {
            EXPECT_TRUE(syncs.Syncs().empty()) << c.name;
        }
        EXPECT_EQ(Read(path), c.file) << c.name;
        EXPECT_EQ(Names(dir.path()), QStringList{"set.xml"}) << c.name;
    }
}

// A second save while the first writes: the one committed last is the file.
TEST(LockedSaveFile, OverlappingSavesLeaveOneWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("set.xml");
    CLockedSaveFile outer(path);
    ASSERT_TRUE(outer.open(QIODevice::WriteOnly));
    outer.write("first, part one;");
    ASSERT_TRUE(outer.flush());
    {
        CLockedSaveFile inner(path);
        ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
        inner.write("second");
        EXPECT_TRUE(inner.commit());
    }
    outer.write(" part two");
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(Read(path), QByteArray("first, part one; part two"));
    EXPECT_EQ(Names(dir.path()), QStringList{"set.xml"});
}

// Which folder entries are temporaries of one file, row by row. A name of
// another file that has the same length as a temporary of show.prj is not
// one of them; names too long for the marker and the random digits carry a
// cut stem and a hash of the whole name (FNV-1a, computed by python3).
TEST(SafeTemporary, TemporaryNamesBelongToExactlyOneFile) {
    const std::string longBase = std::string(240, 'a') + ".prj";
    std::string wide = "x";
    for (int i = 0; i < 80; ++i) wide += "\u5c55";
    std::string wideStem = "x";
    for (int i = 0; i < 71; ++i) wideStem += "\u5c55";
    struct SCase {
        std::string name, base;
        bool temporary;
    };
    const SCase cases[] = {
        {"show.prj.fenx-save-0a1b2c3d4e5f", "show.prj", true},
        {"shoX.prj.fenx-save-0a1b2c3d4e5f", "show.prj", false},
        {"show.prk.fenx-save-0a1b2c3d4e5f", "show.prj", false},
        {"show.prj.fenx-save-0a1b2c3d4e5f", "show.prk", false},
        {"show.prj.fenx-save-0a1b2c3d4e5", "show.prj", false},
        {"show.prj.fenx-save-0A1B2C3D4E5F", "show.prj", false},
        {"show.prj.fenx-save-0a1b2c3d4e5f", "", false},
        {std::string(216, 'a') + ".fenx-save-c19f308f63acf3ab0a1b2c3d4e5f", longBase, true},
        {std::string(216, 'a') + ".fenx-save-c19f308f63acf3ac0a1b2c3d4e5f", longBase, false},
        {std::string(215, 'a') + "b.fenx-save-c19f308f63acf3ab0a1b2c3d4e5f", longBase, false},
        {longBase + ".fenx-save-0a1b2c3d4e5f", longBase, false},
        {wideStem + ".fenx-save-c1c8b0e50505c9090a1b2c3d4e5f", wide + ".prj", true},
        {wideStem + ".fenx-save-c1c8b0e50505c9090a1b2c3d4e5f", wide + ".prk", false},
        {wideStem + ".fenx-save-c1c8afe50505c7560a1b2c3d4e5f", wide + ".prk", true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(safetemp::IsTemporaryName(c.name, c.base), c.temporary) << c.name;
        if (c.temporary) {
            EXPECT_LE(c.name.size(), 255u) << c.name;
        }
    }
}

// The clean-up before a save takes only the saved file's own stale
// temporaries: another file's, of the same length, stays.
TEST(SafeTemporary, StaleRemovalKeepsAnotherFilesTemporary) {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString() + "/";
    const std::string longBase = std::string(240, 'a') + ".prj";
    const std::string mine[] = {"show.prj.fenx-save-0a1b2c3d4e5f",
                                std::string(216, 'a') + ".fenx-save-c19f308f63acf3ab0a1b2c3d4e5f"};
    const std::string others[] = {
        "shoX.prj.fenx-save-0a1b2c3d4e5f", "show.prk.fenx-save-0a1b2c3d4e5f",
        std::string(216, 'a') + ".fenx-save-c19f308f63acf3ac0a1b2c3d4e5f"};
    for (const std::string& n : mine) ASSERT_TRUE(fenxtest::WriteFile(d + n, "stale"));
    for (const std::string& n : others) ASSERT_TRUE(fenxtest::WriteFile(d + n, "another's"));
    safetemp::RemoveStaleTemporaries(d + "show.prj");
    safetemp::RemoveStaleTemporaries(d + longBase);
    for (const std::string& n : mine) EXPECT_FALSE(QFile::exists(QString::fromStdString(d + n)));
    for (const std::string& n : others) EXPECT_EQ(fenxtest::ReadFile(d + n), "another's") << n;
}

}  // namespace
