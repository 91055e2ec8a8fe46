#include "ColorXmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <QXmlStreamReader>

#include "ColorDef.h"

namespace {
// Colour files are a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 1 << 20;
// A root and its value elements: a few levels serve, and the reader never
// recurses, however deep a file nests.
constexpr int kMaxDepth = 4;

// The text of the first child element of each name under the root (the
// text of all its descendants, as a DOM element gives it). False for bytes
// that are not well-formed, hold a document type declaration, have no root
// or nest deeper than kMaxDepth.
bool ReadChildren(const QByteArray& bytes, QHash<QString, QString>& children) {
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    bool root = false;
    QString name, text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
                return false;
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth) return false;
                if (depth == 1) root = true;
                if (depth == 2) {
                    name = reader.qualifiedName().toString();
                    text.clear();
                }
                break;
            case QXmlStreamReader::Characters:
                if (depth >= 2) text += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 2 && !children.contains(name)) children.insert(name, text);
                --depth;
                break;
            default:
                break;
        }
    }
    return !reader.hasError() && root;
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

    QSaveFile file(target);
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

uint32_t Read(const std::wstring& path, const char* ending, const char* const* names,
              const char* const* fallbackNames, int count, float* values, bool* present) {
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
