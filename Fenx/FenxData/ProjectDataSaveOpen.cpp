// Saving the project to its archive and opening it again.
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "AutoDetectPause.h"
#include "BesideBar.h"
#include "ConstantData.h"
#include "CustomProgressbar.h"
#include "FenxData.h"
#include "LockedSaveFile.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectFileFields.h"
#include "RuntimeData.h"
#include "TileGroup.h"
#include "XmlDocumentReader.h"
#include "XmlDocumentStream.h"
#include "XmlDocumentWriter.h"
#include "XmlSectionReader.h"
#include "ZipImplement.h"

using namespace projectfile;

namespace {
// A percentage of a number of steps, handed on whenever it changes.
class CStepPercent {
public:
    CStepPercent(long long steps, std::function<void(int)> report)
        : m_steps(steps), m_report(std::move(report)) {}
    void Step() {
        const int percent = Percent(++m_done, m_steps);
        if (percent == m_shown) return;
        m_shown = percent;
        if (m_report) m_report(percent);
    }

private:
    long long m_steps;
    long long m_done = 0;
    int m_shown = -1;
    std::function<void(int)> m_report;
};

// Runs the work on a worker thread while the GUI thread keeps painting and
// running its timers (user input waits, as under the modal bar); each
// percentage the work reports reaches the bar on the GUI thread, in order.
// Without a bar, or off the GUI thread, the work runs in place.
bool BesideBar(CCustomProgressbar* bar,
               const std::function<bool(const std::function<void(int)>&)>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!bar || !app || QThread::currentThread() != app->thread())
        return work([bar](int percent) {
            if (bar) bar->SetRangeValue(percent);
        });
    const std::function<void(int)> report = [bar](int percent) {
        // Dropped if the bar is gone by then.
        QMetaObject::invokeMethod(
            bar, [bar, percent] { bar->SetRangeValue(percent); }, Qt::QueuedConnection);
    };
    // The detection thread's rounds and the one-off detections it asks the
    // GUI thread for change the project's senders: they wait meanwhile.
    const CAutoDetectPause pause(GetRuntimeData());
    bool ok = false;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { ok = work(report); });
    // Queued behind every percentage posted before it; a worker that ends
    // before exec still ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return ok;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Why a document just written would not open again, or empty.
QString Unreadable(qint64 bytes, qint64 most, qint64 part, const QString& unwritable) {
    if (!unwritable.isEmpty()) {
        QString shown = unwritable;
        for (int at; (at = CXmlDocumentWriter::UnwritableAt(shown)) >= 0;)
            shown[at] = QChar::ReplacementCharacter;
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "名称“%1”含有无法保存的字符，未保存。请修改该名称。"))
            .arg(shown);
    }
    if (bytes > most)
        return Tr(QT_TRANSLATE_NOOP("QObject", "文档有%1字节，多于能再次打开的%2字节，未保存。"))
            .arg(bytes)
            .arg(most);
    if (part > CXmlDocumentReader::m_ciMaxBytes)
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "一个输出口的布局有%1字节，多于能再次打开的%2字节，未保存。"))
            .arg(part)
            .arg(CXmlDocumentReader::m_ciMaxBytes);
    return QString();
}

QDomDocument NewDocument(const QString& rootName, QDomElement& root) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    root = doc.createElement(rootName);
    doc.appendChild(root);
    return doc;
}

bool CopyIfAbsent(const QString& from, const QString& to) {
    if (!QFile::exists(from) || QFile::exists(to)) return false;
    return QFile::copy(from, to);
}

// The start of the zip format's calendar, for every file and the folder.
void StampFixedTime(const QString& folder) {
    const QDateTime when(QDate(1980, 1, 1), QTime(0, 0));
    const auto stamp = [&when](const QString& path) {
        const timespec t = {static_cast<time_t>(when.toSecsSinceEpoch()), 0};
        const timespec both[2] = {t, t};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0);
    };
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        stamp(f.absoluteFilePath());
    stamp(QDir::cleanPath(folder));
}

QString AssemblyFolder() {
    return CConstantData::GetProjectParamFileTemp() + "project/";
}

// Saves and loads share the user's project temporary folder, also across
// instances of the program: one at a time. Null when another one keeps it.
const int kTempFolderWaitMs = 5000;
std::unique_ptr<QLockFile> LockTempFolder() {
    const QString temp = CConstantData::GetProjectParamFileTemp();
    QDir().mkpath(temp);
    auto lock = std::make_unique<QLockFile>(temp + "busy.lock");
    if (!lock->tryLock(kTempFolderWaitMs)) return nullptr;
    return lock;
}

// The folders a save or an open empties before it fills them: a project
// file kept in one of them would be removed by the program.
QString WorkFolderHolding(const QString& path) {
    const QString temp = CConstantData::GetProjectParamFileTemp();
    for (const QString& folder : {AssemblyFolder(), temp + "unpacking/"})
        if (CConstantData::IsPathWithin(path, folder)) return QDir::cleanPath(folder);
    return QString();
}

}  // namespace

bool CProjectData::HasTileRotated() {
    for (CSender* s : m_senders) {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            CPort* port = s->GetPort(p);
            if (!port) continue;
            CTileSet* tiles = port->m_portProject.GetTileSet();
            for (int i = 0; i < tiles->GetCount(); ++i) {
                if (tiles->GetTile(i)->GetTileRotateParam()->m_bValid) return true;
            }
            QList<QUuid> ids;
            port->m_portProject.GetAllTileGroupIDInTileSet(tiles, ids);
            for (const QUuid& id : ids) {
                const CTileGroup* g = port->m_portProject.GetTileGroupSet()->GetSubGroupBySubID(id);
                if (g && g->IsRotated()) return true;
            }
        }
    }
    return false;
}

bool CProjectData::SaveProjectToFile(QString path, CCustomProgressbar* progress, QString* reason) {
    const QString work = WorkFolderHolding(path);
    if (!work.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate(
                          "QObject", "工程不能保存在程序的临时文件夹“%1”中，请选择其他位置。")
                          .arg(QDir::toNativeSeparators(work));
        return false;
    }
    // The bar moves a port at a time: a wall on one sender is most of a save.
    QString why;
    const bool ok = BesideBar(progress, [&](const std::function<void(int)>& report) {
        return SaveProjectNow(path, report, &why);
    });
    if (reason) *reason = why;
    return ok;
}

bool CProjectData::WriteStreamed(const QString& path, const QString& rootName, qint64 most,
                                 const std::function<void(QDomDocument&, QDomElement&)>& build,
                                 QString* reason) {
    CLockedSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    QDomElement root;
    QDomDocument doc = NewDocument(rootName, root);
    CXmlDocumentStream stream(doc, 4, out);
    CXmlDocumentWriter::TakeUnwritable();
    m_xmlStream = &stream;
    build(doc, root);
    m_xmlStream = nullptr;
    stream.Finish();
    out.flush();
    const QString why =
        Unreadable(f.pos(), most, stream.LargestFlushed(), CXmlDocumentWriter::TakeUnwritable());
    if (out.status() != QTextStream::Ok || !why.isEmpty()) {
        if (reason) *reason = why;
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

bool CProjectData::SaveProjectNow(const QString& path, const std::function<void(int)>& report,
                                  QString* reason) {
    long long steps = 0;
    for (const CSender* s : m_senders)
        if (s) steps += std::max(1, std::min(s->GetPortCount(), SENDER_PORT_SLOTS));
    CStepPercent percent(steps, report);
    m_portWritten = [&percent] { percent.Step(); };
    struct SForget {
        std::function<void()>& hook;
        ~SForget() { hook = nullptr; }
    } forget{m_portWritten};
    const std::unique_ptr<QLockFile> lock = LockTempFolder();
    if (!lock) return false;
    const QString assembly = AssemblyFolder();
    QDir(assembly).removeRecursively();
    QFile::remove(assembly.left(assembly.size() - 1));  // a plain file in its place goes too
    if (!QDir().mkpath(assembly)) return false;

    // Written while it is built, never held whole (see WritePort); the
    // user's file is replaced only after the pack of what opens again.
    if (!WriteStreamed(
            assembly + "new.prj", "LedSetting", CXmlSectionReader::m_ciMaxBytes,
            [this](QDomDocument& doc, QDomElement& root) {
                WriteVersionSupport(doc, &root);
                WriteDemoModeInfo(doc, &root);
                WriteProjectDevice(doc, &root);
                WriteSenderGroup(doc, &root);
                WriteTileGamma(doc, &root);
                WritePrintData(doc, &root);
                WriteSender(doc, &root, nullptr);
                WriteMonitorSet(doc, &root);
                WriteParameterFileInfo(doc, &root);
            },
            reason))
        return false;

    for (int i = 0; i < m_parameterFiles.size(); ++i)
        QFile::copy(ParamFilePath(m_parameterFiles[i]->fileName),
                    assembly + QString("%1.rcvbp").arg(i));
    // The archive stores the times of the files; one fixed time for all makes
    // two saves of the same project the same bytes.
    StampFixedTime(assembly);

    // The pack goes to a temporary of its own beside the target and replaces
    // it only when complete: a broken save leaves the previous file in place.
    CZipImplement zip;
    return zip.Zip_PackFiles(assembly, path) && QFileInfo(path).isFile();
}

bool CProjectData::LoadProjectFromFile(const char* path, QString& minimumVersion,
                                       CCustomProgressbar* progress, QString* reason) {
    if (!path) return false;
    QString why;
    struct SGive {
        QString& why;
        QString* reason;
        ~SGive() {
            if (reason) *reason = why;
        }
    } give{why, reason};
    const QString file = QString::fromUtf8(path);
    const QString work = WorkFolderHolding(file);
    if (!work.isEmpty()) {
        why = QCoreApplication::translate(
                  "QObject",
                  "工程文件在程序的临时文件夹“%1”中，打开它会删除它。请先把它复制到其他位置。")
                  .arg(QDir::toNativeSeparators(work));
        return false;
    }
    QByteArray head;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            why = QCoreApplication::translate("QObject", "无法读取该文件。");
            return false;
        }
        head = f.peek(2);
    }
    const bool archive = head == "PK";
    if (!archive && head != "<?") {
        why = QCoreApplication::translate("QObject", "该文件不是工程文件。");
        return false;
    }

    const QString temp = CConstantData::GetProjectParamFileTemp();
    const QString staging = temp + "unpacking/";
    std::unique_ptr<QLockFile> lock;
    // The document is read one child of the root at a time, so that a large
    // project is never held whole as a DOM.
    CXmlSectionReader sections;
    QList<CSender*> senders;
    int senderCount = 0;
    int senderSection = -1;
    QString version;
    // Unpacking and parsing, and building the senders, which are nearly all
    // of a project, run beside the bar; only what is built is applied here.
    const bool parsed = BesideBar(progress, [&](const std::function<void(int)>& report) {
        // The bar shows from the start: the scan of a large document comes
        // before the first step.
        report(0);
        lock = LockTempFolder();
        if (!lock) return false;
        QString documentPath = file;
        if (archive) {
            QDir(staging).removeRecursively();
            QDir().mkpath(staging);
            CZipImplement zip;
            // A refused entry fails the whole open: the files after it, such
            // as the parameter files, would otherwise be missing without a word.
            if (!zip.Zip_UnPackFiles(file, staging)) {
                qWarning().noquote()
                    << file << ": the project archive cannot be opened:" << zip.GetUnpackError();
                why = QCoreApplication::translate("QObject", "工程压缩包无法解开。");
                QDir(staging).removeRecursively();
                return false;
            }
            documentPath = staging + "project/new.prj";
            if (!QFileInfo(documentPath).isFile()) {
                qWarning().noquote() << file << ": the project archive holds no project document";
                why = QCoreApplication::translate("QObject", "工程压缩包中没有工程文档。");
                QDir(staging).removeRecursively();
                return false;
            }
        }
        {
            QFile f(documentPath);
            QString error;
            int line = 0;
            if (!f.open(QIODevice::ReadOnly) || !sections.Open(&f, &error, &line)) {
                qWarning().noquote() << documentPath << "line" << line << ":" << error;
                why = CXmlDocumentReader::Message(error, line);
                if (archive) QDir(staging).removeRecursively();
                return false;
            }
        }
        auto refuse = [&] {
            qDeleteAll(senders);
            senders.clear();
            if (archive) QDir(staging).removeRecursively();
            return false;
        };
        // Another kind of document read as a project would keep the open
        // project's senders under the new file's name.
        if (sections.RootName() != "LedSetting") {
            qWarning().noquote() << file << ": no project document";
            why = QCoreApplication::translate("QObject", "该文件不是工程文件。");
            return refuse();
        }
        long long steps = 0;
        for (int i = 0; i < sections.Count(); ++i) {
            if (sections.Name(i) != "SenderLayout") continue;
            for (int k = 0; k < sections.PartCount(i); ++k)
                steps += std::max(1, sections.SubCount(i, k));
        }
        CStepPercent percent(steps, report);
        // The version gate runs over the whole document, and every section
        // is parsed once, before any section is applied: a refused file
        // leaves the open project as it was. The section readers never fail.
        for (int i = 0; i < sections.Count(); ++i) {
            QDomDocument doc;
            QDomElement e;
            QString error;
            bool ok = true;
            if (sections.Name(i) == "SenderLayout") {
                // The senders are built as their pieces are parsed; of
                // several sender sections the last one stands.
                QList<CSender*> built;
                int count = 0;
                ok = BuildSenders(sections, i, built, count, &error, [&] { percent.Step(); });
                if (ok) {
                    qDeleteAll(senders);
                    senders = built;
                    senderSection = i;
                    senderCount = count;
                }
            } else {
                ok = sections.Parse(i, doc, e, &error);
            }
            if (!ok) {
                qWarning().noquote() << documentPath << ":" << sections.Name(i) << ":" << error;
                why = error;
                return refuse();
            }
            if (sections.Name(i) == "VersionSupport" && !ReadVersionSupport(doc, &e, version))
                return refuse();
        }
        if (archive) {
            // The archive's content replaces the assembly folder; copies left
            // by an earlier project never stand in for this project's files.
            // Nothing can refuse the file from here on.
            const QString assembly = AssemblyFolder();
            QDir(assembly).removeRecursively();
            QDir().rename(staging + "project", assembly.left(assembly.size() - 1));
            QDir(staging).removeRecursively();
        }
        return true;
    });
    // Only a version refusal names a version: the caller tells the two
    // failures apart by it, so any other outcome leaves its text alone.
    if (!parsed) {
        if (!version.isEmpty()) minimumVersion = version;
        return false;
    }
    QDomDocument fileListDoc;
    QDomElement fileList;
    // The file names its own device, or none; no set of the project before.
    m_projectDevice = SProjectDevice();
    m_deviceSetID = QUuid();
    for (int i = 0; i < sections.Count(); ++i) {
        const QString name = sections.Name(i);
        QDomDocument doc;
        QDomElement e;
        if (name == "ParameterFile") {
            sections.Parse(i, fileListDoc, e);
            ReadParameterFileInfo(fileListDoc, &e);
            fileList = e;
            continue;
        }
        if (name == "SenderLayout") {
            if (i == senderSection) ApplySenders(senders, senderCount);
            continue;
        }
        if (name != "DemoModeInfo" && name != "SenderTreeGroup" && name != "TileTypeGamma" &&
            name != "PrintFormData" && name != "Monitor" && name != "ProjectDevice")
            continue;
        sections.Parse(i, doc, e);
        if (name == "DemoModeInfo") {
            ReadDemoModeInfo(doc, &e);
        } else if (name == "ProjectDevice") {
            ReadProjectDevice(doc, &e);
        } else if (name == "SenderTreeGroup") {
            ReadSenderGroup(doc, &e);
        } else if (name == "TileTypeGamma") {
            ReadTileGamma(doc, &e);
        } else if (name == "PrintFormData") {
            ReadPrintData(doc, &e);
        } else if (name == "Monitor") {
            ReadMonitorSet(doc, &e);
        }
    }

    if (archive) {
        const QString assembly = AssemblyFolder();
        const QString productRoot = CProductDirectorySet::GetRootDir();
        const int count = fileList.isNull() ? 0 : AttrInt(fileList, "Count");
        const QMap<int, QDomElement> files = NumberedChildren(fileList, "File", count);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const int n = it.key() - 1;
            const SMD5 md5 = AttrMd5(it.value(), "Md5");
            QString name;
            for (const SParameterFileInfo* p : m_parameterFiles) {
                if (p->md5 == md5) {
                    name = p->fileName;
                    break;
                }
            }
            if (name.isEmpty()) continue;
            // An older copy under this name belongs to another project: it goes
            // even when the archive lacks the file.
            QFile::remove(ParamFilePath(name));
            const QString numbered = assembly + QString("%1.rcvbp").arg(n);
            if (!QFile::exists(numbered)) continue;
            QFile::copy(numbered, ParamFilePath(name));
            CopyIfAbsent(numbered, productRoot + name + ".rcvbp");
        }
        if (CRuntimeData* rt = GetRuntimeData()) {
            if (CProductDirectorySet* dir = rt->GetProductDirectorySet()) dir->LoadProductInfo();
        }
    }
    return true;
}

bool RunBesideBar(CCustomProgressbar* bar,
                  const std::function<bool(const std::function<void(int)>&)>& work) {
    return BesideBar(bar, work);
}
