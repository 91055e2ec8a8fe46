// Importing a processor parameter file whose colour-cube section is padded
// with 200,000 empty elements and names 1 or 1,024 boards: the read of the
// boards walks the section once, so the 1,024 boards cost about what one
// does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include "BenchSupport.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace {

// Both arguments get the same padding, so their times differ only by the boards. Walking it anew
// for each of 1,024 boards would visit 204,800,000 elements instead of 200,000.
constexpr int kPadding = 200000;

// Returns an empty path when the file cannot be opened, which the benchmark tests before its loop.
QString WriteFile(int boards) {
    const QString path = QString::fromStdString(fenxbench::Home()) + "/bench.vp";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    // 131076 is 0x20004, the processor type the benchmark gives its sender.
    f.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceParams><CheckValue>1</CheckValue>"
        "<bSpecifyIP>0</bSpecifyIP><ProcessorCount>1</ProcessorCount><Processor_1>"
        "<SenderType>131076</SenderType><ColorCubeParamRoot><BoardCount>");
    f.write(QByteArray::number(boards));
    f.write("</BoardCount>");
    f.write(QByteArray("<a/>").repeated(kPadding));
    f.write("</ColorCubeParamRoot></Processor_1></DeviceParams>\n");
    return path;
}

void BM_ProcessorFileBoards(benchmark::State& state) {
    // Starts each run from new project data, so the sender added below is the one at index 0.
    QuarvelindData_Release();
    QuarvelindData_Init();
    CSender* s = new CSender;
    s->SetProcessorType(0x20004);
    s->SetDeviceClass(4);
    GetProjectData()->AddSender(s);
    SImpExpPrepareInfo info;
    info.onlineIndex = {0};
    GetRuntimeData()->SetImpExpPrepareInfo(info);
    const QString path = WriteFile(int(state.range(0)));
    // An error set before the loop makes it run no iterations, so no import gets the empty path.
    if (path.isEmpty()) state.SkipWithError("file not written");
    for (auto _ : state) {
        if (!GetProjectData()->ImportMutiProcessorParam(path, QUuid()))
            state.SkipWithError("import failed");
    }
    // Checked outside the timed loop. Repeated imports must replace the boards: if they appended,
    // two imports of one board would leave 2.
    QList<SInputVideoColorCubeParam> cubes;
    s->GetColorCubeParams(cubes);
    if (cubes.size() != state.range(0)) state.SkipWithError("boards not read");
}
BENCHMARK(BM_ProcessorFileBoards)->Arg(1)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

FENX_BENCH_MAIN()
