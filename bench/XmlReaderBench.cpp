// The XML readers on hostile files. The project open of one document of
// empty sections in Latin-1 beside the same document in UTF-8; one start tag
// of many attributes through the project open, the guarded whole reader and
// the nesting count (80,000 took 17.5 s in the open, 24 s in the count, and
// must be refused within 100 ms); and the peak
// memory above the process of reading a file of about 31 MiB whatever its
// shape (empty elements, attributes, one long attribute), per byte of the
// file, through the guarded whole reader every whole-document reader uses
// and through the project open (the elements as sections or in one port).
#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <string>

#include "BenchSupport.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "XmlDocumentReader.h"

namespace {

QString PathOf(const std::string& name) {
    return QString::fromStdString(fenxbench::Home() + "/" + name);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool OpenProject(const QString& path) {
    QuarvelindData_Release();
    QuarvelindData_Init();
    QString minimum;
    const QByteArray p = path.toUtf8();
    return GetProjectData()->LoadProjectFromFile(p.constData(), minimum, nullptr);
}

// A document of the root and that many empty sections, as a fuzzing round
// found it (the Latin-1 form took 35 s for 40,000).
void BM_SectionsOpen(benchmark::State& state) {
    const bool latin1 = state.range(0) == 1;
    const int sections = int(state.range(1));
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"";
    bytes += latin1 ? "ISO-8859-1" : "UTF-8";
    bytes += "\"?><LedSetting>" + QByteArray("<a/>").repeated(sections) + "</LedSetting>";
    const QString path = PathOf("sections.prj");
    if (!WriteFile(path, bytes)) {
        state.SkipWithError("cannot write");
        return;
    }
    for (auto _ : state) {
        if (!OpenProject(path)) state.SkipWithError("open failed");
    }
    state.counters["sections"] = sections;
}

enum EShape { EmptyElements, Attributes, LongAttribute };
enum EReader { WholeReader, OpenAsSections, OpenInOnePort };

// About 31 MiB of one shape, where the reader meets it.
QByteArray Hostile(EShape shape, EReader reader) {
    const int size = (31 << 20) - 200;
    QByteArray body;
    if (shape == EmptyElements) body = QByteArray("<a/>").repeated(size / 4);
    if (shape == Attributes) body = QByteArray("<a b=\"\" c=\"\" d=\"\"/>").repeated(size / 20);
    if (shape == LongAttribute) body = "<a b=\"" + QByteArray(size, 'x') + "\"/>";
    // The project open takes only a document that begins with its declaration.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (reader == OpenInOnePort)
        return declaration +
               "<LedSetting><SenderLayout SenderCount=\"1\"><Sender_1 PortCount=\"1\"><Port_1>" +
               body + "</Port_1></Sender_1></SenderLayout></LedSetting>";
    return declaration + "<LedSetting>" + body + "</LedSetting>";
}

void BM_HostileMemory(benchmark::State& state) {
    const auto shape = EShape(state.range(0));
    const auto reader = EReader(state.range(1));
    const QString path = PathOf("hostile.prj");
    qint64 bytes = 0;
    {
        const QByteArray text = Hostile(shape, reader);
        bytes = text.size();
        if (!WriteFile(path, text)) {
            state.SkipWithError("cannot write");
            return;
        }
    }
    QuarvelindData_Release();
    QuarvelindData_Init();
    fenxbench::ResetPeakMemory();
    const int64_t base = fenxbench::PeakMemory();
    bool read = false;
    for (auto _ : state) {
        if (reader == WholeReader) {
            QFile f(path);
            QDomDocument doc;
            read = f.open(QIODevice::ReadOnly) && CXmlDocumentReader::Parse(&f, doc);
        } else {
            read = OpenProject(path);
        }
    }
    state.counters["peak_above_per_file"] = double(fenxbench::PeakMemory() - base) / double(bytes);
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["read"] = read ? 1 : 0;
}

// One start tag of that many empty attributes, as the fuzzing round made it.
void BM_ManyAttributes(benchmark::State& state) {
    const int count = int(state.range(0));
    const auto reader = EReader(state.range(1));
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LedSetting><S ";
    for (int i = 0; i < count; ++i) bytes += (i ? " a" : "a") + QByteArray::number(i, 16) + "=\"\"";
    bytes += "/></LedSetting>";
    const QString path = PathOf("attributes.prj");
    if (!WriteFile(path, bytes)) {
        state.SkipWithError("cannot write");
        return;
    }
    bool read = true;
    for (auto _ : state) {
        if (reader == WholeReader) {
            QDomDocument doc;
            read = CXmlDocumentReader::Parse(bytes, doc);
        } else if (reader == OpenAsSections) {
            read = OpenProject(path);
        } else {
            read = CXmlDocumentReader::NestingDepth(bytes, 16) <= 16;
        }
    }
    state.counters["file_KB"] = double(bytes.size()) / 1e3;
    state.counters["read"] = read ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_SectionsOpen)
    ->Args({0, 40000})
    ->Args({1, 40000})
    ->Args({0, 160000})
    ->Args({1, 160000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(fenxbench::MinTime(0.5));
// The third reader here is the nesting count of the colour files.
BENCHMARK(BM_ManyAttributes)
    ->ArgsProduct({{80000, 300000}, {WholeReader, OpenAsSections, OpenInOnePort}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileMemory)
    ->ArgsProduct({{EmptyElements, Attributes, LongAttribute},
                   {WholeReader, OpenAsSections, OpenInOnePort}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

FENX_BENCH_MAIN()
