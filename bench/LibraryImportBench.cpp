// Folder import of 100 parameter files into a cabinet-type library of 500
// types, beside hashing those 100 files once, measured in the same run.
// Goal: import / hashing 2 or less.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ConstantData.h"
#include "FenxData.h"
#include "LayoutGlobal.h"
#include "ProductDirectorySet.h"
#include "RuntimeData.h"
#include "TileTypeManageDlg.h"

namespace {

constexpr int kLibraryTypes = 500;
constexpr int kImported = 100;
constexpr int kFileBytes = 4096;
constexpr int kRounds = 7;

void WriteFiles(const QString& folder, const QString& prefix, int count, char seed) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QByteArray bytes(kFileBytes, seed);
        const QByteArray tag = QString("%1-%2").arg(prefix).arg(i).toLatin1();
        bytes.replace(0, tag.size(), tag);
        QFile f(folder + QString("/%1%2.rcvp").arg(prefix).arg(i));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The import, hashing and bare copy, each the median of seven rounds; a
// round that does not bring in every file is an error of the row.
void BM_LibraryImport(benchmark::State& state) {
    // The library lives in memory where it can: the figure is about the
    // import's own work, not the disk's cost of making 100 files.
    QString home = QString::fromStdString(fenxbench::Home());
    QByteArray shm = "/dev/shm/fenx-bench-XXXXXX";
    if (QDir("/dev/shm").exists() && mkdtemp(shm.data())) home = QString::fromLatin1(shm);
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    QuarvelindData_Init();
    layout::g_pProjectData = GetProjectData();
    layout::g_pConstantData = GetConstantData();
    layout::g_pConfigData = GetConfigData();
    layout::g_pRuntimeData = GetRuntimeData();
    CProductDirectorySet* library = GetRuntimeData()->GetProductDirectorySet();
    const QString root = CProductDirectorySet::GetRootDir();
    WriteFiles(root, "T", kLibraryTypes, 'a');
    const QString incoming = home + "/In";
    WriteFiles(incoming, "N", kImported, 'b');
    QStringList files;
    for (int i = 0; i < kImported; ++i) files << incoming + QString("/N%1.rcvp").arg(i);

    std::vector<double> import, hash, copy;
    std::string error;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && error.empty(); ++round) {
            QDir(root + "In").removeRecursively();
            library->LoadProductInfo();
            CTileTypeManageDlg dlg;
            QElapsedTimer t;
            t.start();
            dlg.ImportFolder(dlg.RootItem(), incoming, true);
            import.push_back(double(t.nsecsElapsed()));
            const unsigned count = library->GetProductDirectory()->GetProductCount();
            if (count != unsigned(kLibraryTypes + kImported)) {
                error = "import brought in " + std::to_string(int(count) - kLibraryTypes) +
                        " types, not " + std::to_string(kImported);
                break;
            }
            t.restart();
            SMD5 last;
            for (const QString& f : files) last = CConstantData::GetMD5FromFile(f);
            hash.push_back(double(t.nsecsElapsed()));
            if (last.IsEmpty()) {
                error = "a file could not be hashed";
                break;
            }
            // Second reference: copying the files into a folder, bare.
            const QString bare = home + "/Bare/";
            QDir(bare).removeRecursively();
            QDir().mkpath(bare);
            t.restart();
            for (int i = 0; i < kImported; ++i)
                QFile::copy(files[i], bare + QString("N%1.rcvp").arg(i));
            copy.push_back(double(t.nsecsElapsed()));
        }
    }
    QuarvelindData_Release();
    if (home.startsWith("/dev/shm/")) QDir(home).removeRecursively();
    qputenv("HOME", previousHome);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["import_ms"] = Median(import) / 1e6;
    state.counters["hash_ms"] = Median(hash) / 1e6;
    state.counters["copy_ms"] = Median(copy) / 1e6;
    state.counters["ratio"] = Median(import) / Median(hash);
    state.counters["ratio_with_copy"] = Median(import) / (Median(hash) + Median(copy));
}

}  // namespace

BENCHMARK(BM_LibraryImport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

FENX_BENCH_MAIN()
