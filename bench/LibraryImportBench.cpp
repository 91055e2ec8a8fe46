// Folder import of 100 parameter files into a cabinet-type library of 500
// types, beside hashing those 100 files once, measured in the same run.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    fenxbench::Start(argc, argv);
    // The library lives in memory where it can: the figure is about the
    // import's own work, not the disk's cost of making 100 files.
    QString home = QString::fromStdString(fenxbench::Home());
    QByteArray shm = "/dev/shm/fenx-bench-XXXXXX";
    if (QDir("/dev/shm").exists() && mkdtemp(shm.data())) home = QString::fromLatin1(shm);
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
    for (int round = 0; round < kRounds; ++round) {
        QDir(root + "In").removeRecursively();
        library->LoadProductInfo();
        CTileTypeManageDlg dlg;
        QElapsedTimer t;
        t.start();
        dlg.ImportFolder(dlg.RootItem(), incoming, true);
        import.push_back(double(t.nsecsElapsed()));
        if (library->GetProductDirectory()->GetProductCount() != kLibraryTypes + kImported) {
            std::printf("import brought in %u types, not %d\n",
                        library->GetProductDirectory()->GetProductCount() - kLibraryTypes,
                        kImported);
            return 1;
        }
        t.restart();
        SMD5 last;
        for (const QString& f : files) last = CConstantData::GetMD5FromFile(f);
        hash.push_back(double(t.nsecsElapsed()));
        if (last.IsEmpty()) return 1;
        // Second reference: copying the files into a folder, bare.
        const QString bare = home + "/Bare/";
        QDir(bare).removeRecursively();
        QDir().mkpath(bare);
        t.restart();
        for (int i = 0; i < kImported; ++i)
            QFile::copy(files[i], bare + QString("N%1.rcvp").arg(i));
        copy.push_back(double(t.nsecsElapsed()));
    }
    const double ratio = Median(import) / Median(hash);
    std::printf("folder import of %d files into %d types: %.2f ms\n", kImported, kLibraryTypes,
                Median(import) / 1e6);
    std::printf("hashing the %d files once (reference): %.2f ms\n", kImported, Median(hash) / 1e6);
    std::printf("copying the %d files, bare (reference): %.2f ms\n", kImported, Median(copy) / 1e6);
    std::printf("ratio import / hashing: %.2f (goal: 2 or less)\n", ratio);
    std::printf("ratio import / (hashing + bare copy): %.2f\n",
                Median(import) / (Median(hash) + Median(copy)));
    QuarvelindData_Release();
    if (home.startsWith("/dev/shm/")) QDir(home).removeRecursively();
    return 0;
}
