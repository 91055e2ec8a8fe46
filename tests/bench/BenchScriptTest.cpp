// scripts/bench.sh over stand-in programs (a tree of its own with a cmake
// that builds nothing): every program runs and its exit status counts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <string>

#include "TestEnv.h"

namespace {

bool WriteScript(const QString& path, const std::string& text) {
    return fenxtest::WriteFile(path.toStdString(), text) &&
           chmod(QFile::encodeName(path).constData(), 0755) == 0;
}

// Regression: five programs lost their exit status in "| grep ... || true"
// and three stopped the whole script under set -e without being named. Now
// a failing program of either kind is named, the rest still run, and the
// script exits non-zero; with none failing it exits 0.
TEST(BenchScript, EveryProgramRunsAndEachFailureIsNamed) {
    const std::string script = fenxtest::ReadFile(fenxtest::SourceDir() + "/scripts/bench.sh");
    ASSERT_FALSE(script.empty());
    QSet<QString> programs;
    auto it =
        QRegularExpression("\\bbench_[a-z0-9_]+\\b").globalMatch(QString::fromStdString(script));
    while (it.hasNext()) programs << it.next().captured(0);
    ASSERT_TRUE(programs.contains("bench_graycode"));
    ASSERT_TRUE(programs.contains("bench_chromaticity"));

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "two failing" : "none failing");
        QTemporaryDir dir;
        const QString root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath("scripts") && QDir(root).mkpath("build/bench") &&
                    QDir(root).mkpath("fakebin") && QDir(root).mkpath("ran"));
        ASSERT_TRUE(WriteScript(root + "/scripts/bench.sh", script));
        ASSERT_TRUE(WriteScript(root + "/scripts/deps.sh", "exit 0\n"));
        ASSERT_TRUE(WriteScript(root + "/fakebin/cmake", "#!/bin/sh\nexit 0\n"));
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
        std::string out;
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
        // The programs of the main run that need no network, and the ones
        // after it, all ran.
        for (const char* p : {"bench_crc", "bench_graycode", "bench_16t16", "bench_sc9931",
                              "bench_chromaticity", "bench_edid_send", "bench_library_import",
                              "bench_page_select_all", "bench_project_shell"})
            EXPECT_TRUE(QFile::exists(root + "/ran/" + p)) << p << "\n" << out;
    }
}

}  // namespace
