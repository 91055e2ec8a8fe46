// Folder zip packing checked against unzip and python3's zipfile.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "ConfigData.h"
#include "ConstantData.h"
#include "SaveFiles.h"
#include "SettingsTestUtil.h"
#include "ZipImplement.h"

using namespace settingstest;

namespace {

// Entry names of an archive in stored order, one per line, as unzip lists them.
std::string UnzipNames(const QString& zip) {
    // The helper returns a value, and gtest's ASSERT macros need a void function, so a failing
    // unzip is recorded here and the caller's comparison still runs on whatever text came back.
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("unzip -Z1 " + Quote(zip), &out), 0);
    return out;
}

// The names are picked to expose the sort rule: 1, 2 and 10 tell text order from number order, and
// there is one dot file, one subfolder and one link. The returned path has no trailing separator,
// so callers append "/" themselves.
QString MakeProjectFolder(const QString& parent) {
    const QString dir = parent + "/project";
    Put(dir + "/new.prj", "<project/>");
    Put(dir + "/0.rcvbp", QByteArray(1000, 'a'));
    Put(dir + "/1.rcvbp", "one");
    Put(dir + "/10.rcvbp", "ten");
    Put(dir + "/2.rcvbp", "two");
    Put(dir + "/sub/a.txt", "inside");
    Put(dir + "/.hidden", "h");
    // The link points at a file that is packed anyway. If links were followed, project/link.prj
    // would turn up just before project/new.prj in the listings expected below.
    QFile::link(dir + "/new.prj", dir + "/link.prj");  // links are left out
    return dir;
}

}  // namespace

TEST(ZipPacking, ArchivePassesUnzipAndKeepsTheListingOrder) {
    const QString dir = MakeProjectFolder(Home() + "/src");
    const QString zip = Home() + "/not/yet/there/out.zip";  // folder is made first
    CZipImplement packer;
    ASSERT_TRUE(packer.Zip_PackFiles(dir, zip));

    std::string test;
    EXPECT_EQ(fenxtest::RunCommand("unzip -t " + Quote(zip), &test), 0) << test;
    // The order is by character code at each level: '.' (0x2E) is below '0' (0x30), so .hidden
    // comes first and 1.rcvbp precedes 10.rcvbp, which precedes 2.rcvbp. A subfolder gets an entry
    // of its own, ending in a slash, ahead of what it holds; the packed folder itself gets none.
    EXPECT_EQ(UnzipNames(zip),
              "project/.hidden\nproject/0.rcvbp\nproject/1.rcvbp\nproject/10.rcvbp\n"
              "project/2.rcvbp\nproject/new.prj\nproject/sub/\nproject/sub/a.txt\n");

    std::string out;
    // A second reader checks what a name listing can't show: the unpacked bytes, the deflate
    // method and the folder flag. ASSERT stops the test here, since the text compared next means
    // nothing if the script failed.
    ASSERT_EQ(
        Python("import zipfile\n"
               "z = zipfile.ZipFile('" +
                   zip.toStdString() +
                   "')\n"
                   "print(z.read('project/0.rcvbp') == b'a' * 1000, z.read('project/sub/a.txt'),\n"
                   "      z.getinfo('project/new.prj').compress_type == zipfile.ZIP_DEFLATED,\n"
                   "      z.getinfo('project/sub/').is_dir())\n",
               &out),
        0)
        << out;
    EXPECT_EQ(out, "True b'inside' True True\n");

    // The same folder given with a trailing separator gives the same entries.
    const QString zip2 = Home() + "/out2.zip";
    CZipImplement again;
    ASSERT_TRUE(again.Zip_PackFiles(dir + "/", zip2));
    EXPECT_EQ(UnzipNames(zip2), UnzipNames(zip));

    // Names sort by character code: capitals before small letters.
    const QString cased = Home() + "/cased/project";
    QDir().mkpath(cased);
    // The creation order b, a, B differs from the expected B, a, b, so an unsorted listing is
    // unlikely to pass. 'B' is 0x42 and 'a' is 0x61; a sort that ignores case would put a first.
    // The row needs a file system that tells b from B.
    for (const char* name : {"b", "a", "B"})
        ASSERT_TRUE(fenxtest::WriteFile((cased + "/" + name).toStdString(), name));
    const QString zip3 = Home() + "/cased.zip";
    CZipImplement third;
    ASSERT_TRUE(third.Zip_PackFiles(cased, zip3));
    EXPECT_EQ(UnzipNames(zip3), "project/B\nproject/a\nproject/b\n");
}

TEST(ZipPacking, PythonArchiveUnpacksWithSubFolders) {
    const QString zip = Home() + "/py.zip";
    std::string out;
    // The archive has no entries for project/, project/deep/ or project/deep/er/, only for files
    // below them, so the unpacker has to create parent folders from the file names alone.
    ASSERT_EQ(Python("import zipfile\n"
                     "with zipfile.ZipFile('" +
                         zip.toStdString() +
                         "', 'w', zipfile.ZIP_DEFLATED) as z:\n"
                         "    z.writestr('project/new.prj', 'doc')\n"
                         "    z.writestr('project/deep/er/x.rcvbp', bytes(range(256)) * 40)\n"
                         "    z.writestr('project/empty/', '')\n"
                         "    z.writestr('project/\u4e2d\u6587.txt', 'cn')\n",
                     &out),
              0)
        << out;
    const QString dest = Home() + "/fresh/dest";  // does not exist yet
    CZipImplement unpacker;
    ASSERT_TRUE(unpacker.Zip_UnPackFiles(zip, dest));
    EXPECT_EQ(Get(dest + "/project/new.prj"), QByteArray("doc"));
    QByteArray pattern;
    // All 256 byte values, repeated 40 times, make 10,240 bytes. A text-mode write or a stop at a
    // zero byte would change them.
    for (int i = 0; i < 256; ++i) pattern.append(static_cast<char>(i));
    EXPECT_EQ(Get(dest + "/project/deep/er/x.rcvbp"), pattern.repeated(40));
    // An entry whose name ends in a slash has to become a folder, not an empty file, even though
    // no file lies below it.
    EXPECT_TRUE(QFileInfo(dest + "/project/empty").isDir());
    EXPECT_EQ(Get(dest + QString::fromUtf8("/project/中文.txt")), QByteArray("cn"));

    // Unpacking again replaces the files.
    Put(dest + "/project/new.prj", "changed");
    CZipImplement second;
    ASSERT_TRUE(second.Zip_UnPackFiles(zip, dest));
    EXPECT_EQ(Get(dest + "/project/new.prj"), QByteArray("doc"));
}

TEST(ZipPacking, EmptyFolderAndRefusedArguments) {
    const QString empty = Home() + "/emptydir";
    QDir().mkpath(empty);
    const QString zip = Home() + "/empty.zip";
    CZipImplement z1;
    ASSERT_TRUE(z1.Zip_PackFiles(empty, zip));
    std::string out;
    // Unlike an empty-looking subfolder entry such as project/sub/, the packed folder's own name
    // is not stored, so packing an empty folder succeeds with a valid archive of no entries.
    ASSERT_EQ(
        Python("import zipfile\nprint(zipfile.ZipFile('" + zip.toStdString() + "').namelist())\n",
               &out),
        0);
    EXPECT_EQ(out, "[]\n");
    const QString dest = Home() + "/emptyout";
    CZipImplement z2;
    EXPECT_TRUE(z2.Zip_UnPackFiles(zip, dest));
    EXPECT_TRUE(QDir(dest).isEmpty());

    Put(Home() + "/notzip.zip", "this is not an archive at all");
    // The meaning of a and b follows pack: folder then archive when packing, archive then folder
    // when unpacking. Each row spoils one argument and keeps the other usable, so a false result
    // can only come from the spoiled one.
    struct Row {
        const char* what;
        bool pack;
        QString a, b;
    } rows[] = {
        {"pack empty folder arg", true, "", zip},
        {"pack empty zip arg", true, empty, ""},
        {"pack missing folder", true, Home() + "/nope", Home() + "/x.zip"},
        {"unpack empty zip arg", false, "", dest},
        {"unpack empty folder arg", false, zip, ""},
        {"unpack missing file", false, Home() + "/nope.zip", dest},
        {"unpack not an archive", false, Home() + "/notzip.zip", dest},
    };
    for (const Row& r : rows) {
        CZipImplement z;
        EXPECT_FALSE(r.pack ? z.Zip_PackFiles(r.a, r.b) : z.Zip_UnPackFiles(r.a, r.b)) << r.what;
    }
    // Refusing the missing folder must happen without leaving an archive at the requested path.
    EXPECT_FALSE(QFileInfo::exists(Home() + "/x.zip"));
}

// Zip slip: entries that would land outside the destination are refused and
// nothing is written outside it.
TEST(ZipPacking, UnpackRefusesEntriesLeavingTheDestination) {
    // This folder is a sibling of the destination and exists before each unpack. An entry that got
    // through could therefore really be written here, and would not fail merely for want of a
    // parent folder.
    const QString outside = Home() + "/outside";
    // Taken from the destination, "ok/../../outside/evil.txt" goes down one level and up two,
    // which ends in the sibling folder. The link row has no ".." at all: its name looks harmless
    // and only the link on disk leads out.
    struct Row {
        const char* what;
        const char* entry;
    } rows[] = {
        {"parent folder", "../outside/evil.txt"},
        {"parent in the middle", "ok/../../outside/evil.txt"},
        {"absolute", "ABSOLUTE"},
        {"drive letter", "C:/outside/evil.txt"},
        {"backslash", "ok\\..\\..\\outside\\evil.txt"},
        {"through a link", "link/evil.txt"},
    };
    for (const Row& r : rows) {
        // Both folders are rebuilt for each row, so a file left by one row can't decide the next.
        // Removing the destination deletes the link in it, not the folder the link points to.
        QDir(outside).removeRecursively();
        QDir().mkpath(outside);
        const QString dest = Home() + "/dest";
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        QFile::link(outside, dest + "/link");
        std::string entry = r.entry;
        // The absolute path depends on Home(), known only at run time, so the table holds a marker
        // that is replaced here.
        if (entry == "ABSOLUTE") entry = (outside + "/evil.txt").toStdString();
        const QString zip = Home() + "/slip.zip";
        std::string out;
        // The r prefix makes the entry a raw Python literal; without it the backslash row would be
        // read as escapes. first.txt is stored ahead of the bad entry so the last check of the
        // loop can see how far unpacking got.
        ASSERT_EQ(Python("import zipfile\n"
                         "with zipfile.ZipFile('" +
                             zip.toStdString() +
                             "', 'w') as z:\n"
                             "    z.writestr('first.txt', 'fine')\n"
                             "    z.writestr(zipfile.ZipInfo(r" +
                             Quote(QString::fromStdString(entry)) + "), 'evil')\n",
                         &out),
                  0)
            << out;
        CZipImplement unpacker;
        EXPECT_FALSE(unpacker.Zip_UnPackFiles(zip, dest)) << r.what;
        EXPECT_TRUE(QDir(outside).isEmpty()) << r.what;
        EXPECT_FALSE(QFileInfo::exists(Home() + "/evil.txt")) << r.what;
        // Dropping the drive from "C:/outside/evil.txt" would leave this path at the root of the
        // file system.
        EXPECT_FALSE(QFileInfo::exists("/outside/evil.txt")) << r.what;
        // What was unpacked before the bad entry stays.
        EXPECT_TRUE(QFileInfo::exists(dest + "/first.txt")) << r.what;
    }
}

// An archive beyond the entry or size bound is refused before anything is
// written; a refusal part way keeps the entries unpacked before it.
TEST(ZipPacking, UnpackBoundsAndCleanUp) {
    const QString dest = Home() + "/bounded";
    // The size limit is on unpacked data: runs of zero bytes deflate to a small archive. 256 << 20
    // is 268,435,456, and the big entry is one byte more. In the pair, 134,217,728 + 134,217,729
    // gives the same 268,435,457 although each entry alone would fit, so the sum has to be
    // checked. The entry limit is pinned only between 4,096, accepted, and 30,000, refused.
    struct Row {
        const char* what;
        const char* entries;  // python3 lines writing to the archive z
        bool ok;
    } rows[] = {
        {"30,000 empty entries", "    for i in range(30000): z.writestr('e/%d' % i, '')\n", false},
        {"4,096 entries", "    for i in range(4096): z.writestr('e/%d' % i, '')\n", true},
        {"one entry over 256 MB", "    z.writestr('big', bytes((256 << 20) + 1))\n", false},
        {"two entries together over 256 MB",
         "    z.writestr('a', bytes(128 << 20))\n    z.writestr('b', bytes((128 << 20) + 1))\n",
         false},
        {"a bad entry after good ones",
         "    z.writestr('sub/deeper/one.txt', 'one')\n    z.writestr('sub/two.txt', 'two')\n"
         "    z.writestr('old/three.txt', 'three')\n    z.writestr('../evil.txt', 'evil')\n",
         false},
    };
    for (const Row& r : rows) {
        QDir(dest).removeRecursively();
        // A file that was there beforehand shows that neither a success nor a refusal clears the
        // destination.
        Put(dest + "/old/keep.txt", "mine");
        const QString zip = Home() + "/bounded.zip";
        std::string out;
        ASSERT_EQ(
            Python("import zipfile\n"
                   "with zipfile.ZipFile('" +
                       zip.toStdString() + "', 'w', zipfile.ZIP_DEFLATED) as z:\n" + r.entries,
                   &out),
            0)
            << out;
        CZipImplement unpacker;
        EXPECT_EQ(unpacker.Zip_UnPackFiles(zip, dest), r.ok) << r.what;
        // The error text is empty exactly when unpacking succeeded, so callers can rely on it
        // after a false result.
        EXPECT_EQ(unpacker.GetUnpackError().isEmpty(), r.ok) << r.what;
        EXPECT_EQ(Get(dest + "/old/keep.txt"), QByteArray("mine")) << r.what;
        if (r.ok) {
            EXPECT_EQ(QDir(dest + "/e").entryList(QDir::Files).size(), 4096) << r.what;
        } else if (std::string(r.what) == "a bad entry after good ones") {
            // The bad name is met only when its turn comes, so the entries before it are on disk,
            // including one added to a folder that already existed.
            EXPECT_EQ(Get(dest + "/sub/deeper/one.txt"), QByteArray("one"));
            EXPECT_EQ(Get(dest + "/old/three.txt"), QByteArray("three"));
            EXPECT_FALSE(QFileInfo::exists(Home() + "/evil.txt"));
        } else {
            // Entry "a" of the pair would fit by itself, yet it must not appear either: the totals
            // are judged before the first write.
            EXPECT_EQ(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList{"old"})
                << r.what;
            EXPECT_EQ(QDir(dest + "/old").entryList(QDir::Files), QStringList{"keep.txt"})
                << r.what;
        }
    }
}

TEST(ZipPacking, ConstantDataWrappersUseTheTemporaryFolder) {
    // The path expected from the wrapper lies under Home() + "/tmp", so this has to run before the
    // wrappers are called.
    PrivateTempDir();
    const QString src = Home() + "/SaveProject";
    Put(src + "/card.prj", "card");
    const QString zip = Home() + "/card.zip";
    CConstantData::ZipFile(src, zip);
    EXPECT_EQ(UnzipNames(zip), "SaveProject/card.prj\n");
    // Nothing has unpacked the archive up to here, so this call must do so itself and return the
    // path of the project file inside. Reading that file next proves the path was not just put
    // together.
    EXPECT_EQ(CConstantData::GetTmpProjectDataPath(zip), Home() + "/tmp/Fenx/SaveProject/card.prj");
    EXPECT_EQ(Get(Home() + "/tmp/Fenx/SaveProject/card.prj"), QByteArray("card"));
    CConstantData::UnZipFile(zip, Home() + "/other");
    EXPECT_EQ(Get(Home() + "/other/SaveProject/card.prj"), QByteArray("card"));
}

// Entry names are cut from the listed paths; a folder given relative or with
// doubled separators once gave absolute entry names.
TEST(ZipPacking, FolderGivenRelativeOrUncleanGivesTheSameEntries) {
    MakeProjectFolder(Home() + "/src");
    // Relative folders are resolved against the working directory, which is shared by the whole
    // process. If the change failed, the relative rows below would not name the prepared folder.
    ASSERT_EQ(chdir(Home().toLocal8Bit().constData()), 0);
    const std::string expected =
        "project/.hidden\nproject/0.rcvbp\nproject/1.rcvbp\nproject/10.rcvbp\n"
        "project/2.rcvbp\nproject/new.prj\nproject/sub/\nproject/sub/a.txt\n";
    // Each spelling cleans to the same folder; "./src/../src/project/" becomes src/project. Entry
    // names start at its last part, "project", so the doubled or trailing separators must be gone
    // before that part is cut out.
    const QString folders[] = {"src/project", "src//project//", Home() + "/src/./project",
                               "./src/../src/project/"};
    int n = 0;
    for (const QString& folder : folders) {
        const QString zip = Home() + QString("/rel%1.zip").arg(n++);
        CZipImplement packer;
        ASSERT_TRUE(packer.Zip_PackFiles(folder, zip)) << folder.toStdString();
        EXPECT_EQ(UnzipNames(zip), expected) << folder.toStdString();
    }
}

// Packing a folder into an archive inside it: the archive (and the one it
// replaces) is not packed into itself.
TEST(ZipPacking, ArchiveInsideThePackedFolderIsLeftOut) {
    const QString dir = Home() + "/inside";
    Put(dir + "/a.txt", "a");
    const QString zip = dir + "/self.zip";
    for (int round = 0; round < 2; ++round) {  // the second round replaces an archive
        CZipImplement packer;
        ASSERT_TRUE(packer.Zip_PackFiles(dir, zip)) << round;
        // In round 0 only the archive being written could slip in; in round 1 the finished
        // self.zip of round 0 is already in the folder as well.
        EXPECT_EQ(UnzipNames(zip), "inside/a.txt\n") << round;
    }
    // Hidden files are listed too, so a temporary with a leading dot would also be noticed.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({"a.txt", "self.zip"}));
}

// A pack that fails part-way (here the file-size limit of the process stops
// the writes) reports false and leaves the earlier archive whole.
TEST(ZipPacking, FailedPackKeepsThePreviousArchive) {
    const QString dir = Home() + "/big";
    // 4 MiB of noise against a limit of 256 KiB leaves a factor of 16, so no compression can bring
    // the archive under the limit and the failure comes in the middle of writing.
    QByteArray noise(4 * 1024 * 1024, 0);
    // The start value must not be zero, because xorshift maps zero to zero and the data would then
    // compress to almost nothing.
    quint32 x = 2463534242u;  // xorshift: does not compress
    for (char& c : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    Put(dir + "/noise.bin", noise);
    const QString zip = Home() + "/out/previous.zip";
    Put(Home() + "/small/a.txt", "small");
    CZipImplement first;
    ASSERT_TRUE(first.Zip_PackFiles(Home() + "/small", zip));
    const QByteArray before = Get(zip);

    CZipImplement packer;
    {
        // The limit must end before the checks, since child processes such as unzip inherit it. On
        // POSIX, writing past it raises SIGXFSZ, which ends the process by default; only with that
        // signal ignored or handled does the write fail with an error the packer can report.
        SFileSizeLimit limit(256 * 1024);  // put back at the end of the scope
        EXPECT_FALSE(packer.Zip_PackFiles(dir, zip));
    }
    EXPECT_EQ(Get(zip), before);
    EXPECT_EQ(QDir(Home() + "/out").entryList(QDir::Files | QDir::Hidden),
              QStringList({"previous.zip"}));  // no partial file left behind
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("unzip -Z1 " + Quote(zip), &out), 0);
    EXPECT_EQ(out, "small/a.txt\n");
}

// Regression: the settings file and the archives were written through
// temporaries that killed saves left beside them for ever ("<file>.XXXXXX"
// of QSaveFile, a reserved name of the pack). Each writer's next save
// removes them, and the file is its own.
TEST(ZipPacking, TheSettingsFileAndAnArchiveRemoveWhatKilledSavesLeft) {
    Put(Home() + "/small/a.txt", "small");
    const QString zip = Home() + "/out/archive.zip";
    const QString settings = SysConfigDir() + "SystemConfig.xml";
    // The two writers share one table, so both are held to the same rule. The save functions
    // capture the test's locals by reference and must not outlive it.
    struct SCase {
        const char* name;
        QString path;
        std::function<bool()> save;
    };
    const SCase cases[] = {
        {"archive", zip, [&] { return CZipImplement().Zip_PackFiles(Home() + "/small", zip); }},
        {"settings file", settings, [&] { return CConfigData().XmlSave(settings); }},
    };
    for (const SCase& c : cases) {
        const QFileInfo target(c.path);
        QDir().mkpath(target.path());
        // The leftover sits beside a target that does not exist yet, so the clean-up must not
        // depend on an earlier complete save.
        Put(c.path + fenxtest::kStaleSuffix, "half");
        ASSERT_TRUE(c.save()) << c.name;
        // The pattern matches the target and anything that adds to its name, so one result means
        // the leftover is gone and the save's own temporary with it.
        EXPECT_EQ(QDir(target.path()).entryList({target.fileName() + "*"}, QDir::Files),
                  QStringList{target.fileName()})
            << c.name;
        // The leftover's content would show up here if it had been renamed into place instead of
        // removed.
        EXPECT_NE(Get(c.path), QByteArray("half")) << c.name;
    }
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("unzip -Z1 " + Quote(zip), &out), 0);
    EXPECT_EQ(out, "small/a.txt\n");
}
