#include "ColorXmlFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QTextStream>

#include "ColorDef.h"
#include "LockedSaveFile.h"
#include "XmlDocumentReader.h"

namespace {
// Colour files are a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 1 << 20;
// A root and its value elements: a few levels serve.
constexpr int kMaxDepth = 4;

// The text of the first child element of each name under the root (the
// text of all its descendants). False for bytes that are not well-formed,
// hold a document type declaration, have no root or nest deeper than
// kMaxDepth.
thread_local QString t_refusal;

bool ReadChildren(const QByteArray& bytes, QHash<QString, QString>& children) {
    QDomDocument doc;
    QString error;
    int line = 0;
    if (CXmlDocumentReader::NestingDepth(bytes, kMaxDepth, &line) > kMaxDepth) {
        // The whole parse tells what the count stopped at; a document it
        // reads is only deeper than a colour file.
        if (CXmlDocumentReader::Parse(bytes, doc, &error, &line))
            error = QCoreApplication::translate("CXmlDocumentReader", "元素嵌套超过%1层。")
                        .arg(kMaxDepth);
        t_refusal = CXmlDocumentReader::Message(error, line);
        return false;
    }
    if (!CXmlDocumentReader::Parse(bytes, doc, &error, &line)) {
        t_refusal = CXmlDocumentReader::Message(error, line);
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!children.contains(e.tagName())) children.insert(e.tagName(), e.text());
    return true;
}
}  // namespace

namespace ColorXmlFile {

uint32_t Write(const std::wstring& path, const char* ending, const char* root,
               const char* const* names, const float* values, int count) {
    QString target = QString::fromStdWString(path);
    if (!target.endsWith(QLatin1String(ending), Qt::CaseSensitive)) target += QLatin1String(ending);

    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    QDomElement top = doc.createElement(QLatin1String(root));
    doc.appendChild(top);
    for (int i = 0; i < count; ++i) {
        QDomElement e = doc.createElement(QLatin1String(names[i]));
        e.appendChild(doc.createTextNode(QString::number(double(values[i]), 'f', 6)));
        top.appendChild(e);
    }

    CLockedSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return BASALUNE_FILE_FAILED;
    {
        QTextStream stream(&file);
        stream.setCodec("utf-8");
        doc.save(stream, 4);
        stream.flush();
        if (stream.status() != QTextStream::Ok) {
            file.cancelWriting();
            return BASALUNE_FILE_FAILED;
        }
    }
    return file.commit() ? RC_OK : BASALUNE_FILE_FAILED;
}

QString LastRefusal() {
    return t_refusal;
}

uint32_t Read(const std::wstring& path, const char* ending, const char* const* names,
              const char* const* fallbackNames, int count, float* values, bool* present) {
    t_refusal.clear();
    const QString source = QString::fromStdWString(path);
    if (!source.endsWith(QLatin1String(ending), Qt::CaseSensitive)) return BASALUNE_BAD_PATH;
    if (!QFileInfo::exists(source)) return BASALUNE_BAD_PATH;

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return BASALUNE_FILE_FAILED;
    if (file.size() > kMaxFileSize) return BASALUNE_FILE_FAILED;
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) return BASALUNE_FILE_FAILED;

    QHash<QString, QString> children;
    if (!ReadChildren(bytes, children)) return BASALUNE_FILE_FAILED;

    const char* const* use = names;
    if (fallbackNames != nullptr && !children.contains(QLatin1String(names[0])))
        use = fallbackNames;
    for (int i = 0; i < count; ++i) {
        const auto e = children.constFind(QLatin1String(use[i]));
        present[i] = e != children.constEnd();
        bool ok = false;
        const float v = present[i] ? e->trimmed().toFloat(&ok) : 0.0f;
        values[i] = ok ? v : 0.0f;
    }
    return RC_OK;
}

}  // namespace ColorXmlFile
