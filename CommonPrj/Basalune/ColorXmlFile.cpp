#include "ColorXmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include "ColorDef.h"

namespace {
// Colour files are a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 1 << 20;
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

    QDomDocument doc;
    if (!doc.setContent(bytes)) return BASALUNE_FILE_FAILED;
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return BASALUNE_FILE_FAILED;

    const char* const* use = names;
    if (fallbackNames != nullptr && root.firstChildElement(QLatin1String(names[0])).isNull())
        use = fallbackNames;
    for (int i = 0; i < count; ++i) {
        const QDomElement e = root.firstChildElement(QLatin1String(use[i]));
        present[i] = !e.isNull();
        bool ok = false;
        const float v = e.text().trimmed().toFloat(&ok);
        values[i] = ok ? v : 0.0f;
    }
    return RC_OK;
}

}  // namespace ColorXmlFile
