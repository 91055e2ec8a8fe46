// scripts/bench.sh over stand-in programs (a tree of its own with a cmake
// that builds nothing): every program runs and its exit status counts; and
// ctest runs every one of them too.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "TestEnv.h"

namespace {

bool WriteScript(const QString& path, const std::string& text) {
    return fenxtest::WriteFile(path.toStdString(), text) &&
           chmod(QFile::encodeName(path).constData(), 0755) == 0;
}

// The programs bench/CMakeLists.txt builds, from the list it writes for
// scripts/bench.sh (one a line, a note after the name).
QStringList ListedPrograms(const std::string& list) {
    QStringList names;
    for (const QString& line : QString::fromStdString(list).split('\n', Qt::SkipEmptyParts))
        names << line.section(' ', 0, 0);
    return names;
}

// The tests ctest has for the benchmark programs of this tree, by name:
// their command and environment.
struct SCtestBench {
    QString command;
    QStringList environment;
};
QMap<QString, SCtestBench> CtestBenchTests(std::string* out) {
    QMap<QString, SCtestBench> tests;
    if (fenxtest::RunCommand("ctest --test-dir '" FENX_BENCH_BINARY_DIR "' --show-only=json-v1",
                             out) != 0)
        return tests;
    for (const QJsonValue t :
         QJsonDocument::fromJson(QByteArray::fromStdString(*out))["tests"].toArray()) {
        SCtestBench b;
        const QJsonArray command = t["command"].toArray();
        if (!command.isEmpty()) b.command = command[0].toString();
        for (const QJsonValue p : t["properties"].toArray())
            if (p["name"].toString() == "ENVIRONMENT")
                for (const QJsonValue e : p["value"].toArray()) b.environment << e.toString();
        tests.insert(t["name"].toString(), b);
    }
    return tests;
}

// Regression: five programs lost their exit status in "| grep ... || true"
// and three stopped the whole script under set -e without being named. Now
// a failing program of either kind is named, the rest still run, and the
// script exits non-zero; with none failing it exits 0. Every program of the
// tree's list runs, and ctest has a test for each that runs it in its short
// form: before, nothing ran the programs in the test command, and two of
// them broke unseen.
TEST(BenchScript, EveryProgramRunsAndEachFailureIsNamed) {
    const std::string script = fenxtest::ReadFile(fenxtest::SourceDir() + "/scripts/bench.sh");
    ASSERT_FALSE(script.empty());
    const std::string list = fenxtest::ReadFile(FENX_BENCH_BINARY_DIR "/programs.txt");
    const QStringList programs = ListedPrograms(list);
    for (const char* p : {"bench_crc", "bench_graycode", "bench_chromaticity", "bench_link",
                          "bench_connection_readback", "bench_project_shell"})
        ASSERT_TRUE(programs.contains(p)) << p << "\n" << list;

    std::string out;
    const QMap<QString, SCtestBench> ctest = CtestBenchTests(&out);
    for (const QString& p : programs) {
        SCOPED_TRACE(p.toStdString());
        ASSERT_TRUE(ctest.contains(p)) << out;
        EXPECT_EQ(ctest[p].command, FENX_BENCH_BINARY_DIR "/" + p);
        EXPECT_TRUE(ctest[p].environment.contains("FENX_BENCH_ONCE=1"));
        EXPECT_TRUE(ctest[p].environment.contains("QT_QPA_PLATFORM=offscreen"));
    }

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "two failing" : "none failing");
        QTemporaryDir dir;
        const QString root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath("scripts") && QDir(root).mkpath("build/bench") &&
                    QDir(root).mkpath("fakebin") && QDir(root).mkpath("ran"));
        ASSERT_TRUE(WriteScript(root + "/scripts/bench.sh", script));
        ASSERT_TRUE(WriteScript(root + "/scripts/deps.sh", "exit 0\n"));
        ASSERT_TRUE(WriteScript(root + "/fakebin/cmake", "#!/bin/sh\nexit 0\n"));
        ASSERT_TRUE(fenxtest::WriteFile((root + "/build/bench/programs.txt").toStdString(), list));
        for (const QString& p : programs) {
            const bool fails = failing && (p == "bench_graycode" || p == "bench_chromaticity");
            ASSERT_TRUE(WriteScript(
                root + "/build/bench/" + p,
                "#!/bin/sh\ntouch '" + (root + "/ran/" + p).toStdString() +
                    "'\nfor a in \"$@\"; do case \"$a\" in --benchmark_out=*) "
                    "echo '{\"benchmarks\": []}' > \"${a#--benchmark_out=}\";; esac; done\n"
                    "exit " +
                    (fails ? "3" : "0") + "\n"));
        }
        const int rc =
            fenxtest::RunCommand("PATH='" + root.toStdString() + "/fakebin':\"$PATH\" bash '" +
                                     root.toStdString() + "/scripts/bench.sh' 2>&1",
                                 &out);
        EXPECT_EQ(rc != 0, failing) << out;
        const QString text = QString::fromStdString(out);
        if (failing) {
            EXPECT_TRUE(text.contains(
                QRegularExpression("met an error:.*bench_graycode.*bench_chromaticity")))
                << out;
        } else {
            EXPECT_FALSE(text.contains("met an error")) << out;
        }
        // Every program of the list ran, those of the main run and the one
        // after it.
        for (const QString& p : programs)
            EXPECT_TRUE(QFile::exists(root + "/ran/" + p)) << p.toStdString() << "\n" << out;
    }
}

}  // namespace
