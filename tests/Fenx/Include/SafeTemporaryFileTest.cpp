// Whole-file saves through a temporary of their own: overlapping saves of
// one file, a save that is not committed, and what killed saves left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SafeTemporaryFile.h"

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
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(Read(path), QByteArray("first, part one; part two"));
    EXPECT_EQ(Names(dir.path()), QStringList{"name.dat"});
}

// What killed saves left goes with the next save; a save that ends without
// its commit leaves the file as it was and no temporary.
TEST(SafeTemporaryFile, StaleTemporariesGoAndAnUncommittedSaveKeepsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("name.dat");
    ASSERT_TRUE(Write(path, "previous"));
    for (const char* stale :
         {"name.dat.part", "name.dat.saving", "name.dat.Ab12Cd", "name.dat.saving.Xy34Zw"})
        ASSERT_TRUE(Write(dir.filePath(stale), "half"));
    ASSERT_TRUE(Write(dir.filePath("name.dat.bak"), "kept"));
    {
        CSafeTemporaryFile save(path);
        ASSERT_TRUE(save.IsValid());
        ASSERT_TRUE(Write(save.Path(), "new, never committed"));
    }
    EXPECT_EQ(Read(path), QByteArray("previous"));
    EXPECT_EQ(Names(dir.path()), (QStringList{"name.dat", "name.dat.bak"}));
    CSafeTemporaryFile none(dir.filePath("no/such/name.dat"));
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.Commit());
}

}  // namespace
