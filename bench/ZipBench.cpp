// Packing and unpacking a project folder (the document of a 2,500-cabinet
// project and eight parameter files) with the data library's zip code,
// beside the zip and unzip commands on the same folder. Ours flushes what it
// writes to the disk: the archive, and each file it unpacks, is synced
// (fsync) before it takes its name and its folder after the rename. The
// commands run alone, and followed by sync on every file and folder they
// wrote, the same flushes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ZipImplement.h"

namespace {

std::string Folder() {
    return fenxbench::Home() + "/project";
}

// Made once: a document-like text part and parameter-like binary parts.
void MakeFolder() {
    static bool made = false;
    if (made) return;
    made = true;
    QDir().mkpath(QString::fromStdString(Folder()));
    QFile doc(QString::fromStdString(Folder() + "/new.prj"));
    doc.open(QIODevice::WriteOnly);
    for (int i = 0; i < 2500; ++i)
        doc.write(QString("<Tile_%1 X=\"%2\" Y=\"%3\" Width=\"128\" Height=\"128\" "
                          "Type=\"0123456789abcdef0123456789abcdef\"/>\n")
                      .arg(i)
                      .arg((i % 50) * 128)
                      .arg((i / 50) * 128)
                      .toUtf8());
    doc.close();
    uint32_t x = 12345;
    for (int f = 0; f < 8; ++f) {
        std::vector<char> bytes(256 * 1024);
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Mostly repeated records with some noise, as parameter files are.
            x = x * 1103515245u + 12345u;
            bytes[i] = (i % 64 < 48) ? char(i % 7) : char(x >> 24);
        }
        QFile bin(QString::fromStdString(Folder() + "/" + std::to_string(f) + ".rcvbp"));
        bin.open(QIODevice::WriteOnly);
        bin.write(bytes.data(), qint64(bytes.size()));
    }
}

const std::string& Archive() {
    static const std::string path = fenxbench::Home() + "/ours.zip";
    return path;
}

void BM_ZipPack(benchmark::State& state) {
    MakeFolder();
    for (auto _ : state) {
        QFile::remove(QString::fromStdString(Archive()));
        CZipImplement zip;
        if (!zip.Zip_PackFiles(QString::fromStdString(Folder()), QString::fromStdString(Archive())))
            state.SkipWithError("pack failed");
    }
}

// The command; with sync true, the archive and its folder synced after it.
void ZipCommand(benchmark::State& state, bool sync) {
    MakeFolder();
    std::string cmd =
        "cd '" + fenxbench::Home() + "' && rm -f theirs.zip && zip -q -r theirs.zip project";
    if (sync) cmd += " && sync theirs.zip .";
    for (auto _ : state)
        if (fenxbench::Run(cmd) != 0) state.SkipWithError("zip failed");
}

void BM_ZipPackCommand(benchmark::State& state) {
    ZipCommand(state, false);
}

void BM_ZipPackSyncedCommand(benchmark::State& state) {
    ZipCommand(state, true);
}

void BM_ZipUnpack(benchmark::State& state) {
    MakeFolder();
    {
        CZipImplement zip;
        zip.Zip_PackFiles(QString::fromStdString(Folder()), QString::fromStdString(Archive()));
    }
    const QString dest = QString::fromStdString(fenxbench::Home() + "/ours-out");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        state.ResumeTiming();
        CZipImplement zip;
        if (!zip.Zip_UnPackFiles(QString::fromStdString(Archive()), dest))
            state.SkipWithError("unpack failed");
    }
}

// The command, then each file and folder it wrote synced to the disk, as
// ours syncs every file it unpacks and its folder (a crash after opening a
// project must not leave a parameter file half written); with sync false the
// command alone.
void UnzipCommand(benchmark::State& state, bool sync) {
    MakeFolder();
    const std::string home = fenxbench::Home();
    fenxbench::Run("cd '" + home + "' && rm -f theirs.zip && zip -q -r theirs.zip project");
    std::string cmd = "unzip -q -o '" + home + "/theirs.zip' -d '" + home + "/theirs-out'";
    if (sync) cmd += " && find '" + home + "/theirs-out' -exec sync {} +";
    for (auto _ : state) {
        state.PauseTiming();
        fenxbench::Run("rm -rf '" + home + "/theirs-out'");
        state.ResumeTiming();
        if (fenxbench::Run(cmd) != 0) state.SkipWithError("unzip failed");
    }
}

void BM_UnzipCommand(benchmark::State& state) {
    UnzipCommand(state, false);
}

void BM_UnzipSyncedCommand(benchmark::State& state) {
    UnzipCommand(state, true);
}

}  // namespace

BENCHMARK(BM_ZipPack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipPackCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipPackSyncedCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipUnpack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipSyncedCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

FENX_BENCH_MAIN()
