/*
 * Turns the colour cube values into XML text and back, with RowNames as the one link between a row
 * index and its element name. Build and Parse both walk the rows through that list, so what one
 * writes the other finds. Reading goes from Load through the size limit to Parse, which clamps
 * each value with Bound. A refusal leaves the caller's data as it was.
 */
#include "ColorCubeFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <cmath>

#include "ControlGlobal.h"
#include "XmlDocumentReader.h"

// The position in this list is the row index in SColorCubeFileData, and the names are part of the
// file format. A renamed entry would make that row of existing files read as 0.
const QStringList& CColorCubeFile::RowNames() {
    static const QStringList names = {"White", "Black",  "Red",       "Orange", "Yellow",
                                      "Lime",  "Green",  "Turquoise", "Cyan",   "Cobalt",
                                      "Blue",  "Violet", "Magenta",   "Crimson"};
    return names;
}

float CColorCubeFile::Bound(int row, int column) {
    // Rows 0 and 1 are White and Black, so the sector rows start at 2.
    return row >= 2 && column == 0 ? 180.f : 100.f;
}

QByteArray CColorCubeFile::Build(const SColorCubeFileData& data) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("ColorCubeValue");
    doc.appendChild(root);
    QDomElement open = doc.createElement("Open");
    open.appendChild(doc.createTextNode(data.open ? "1" : "0"));
    root.appendChild(open);
    for (int row = 0; row < kRows; ++row) {
        QDomElement e = doc.createElement(RowNames()[row]);
        e.appendChild(doc.createTextNode(QString("%1; %2; %3")
                                             .arg(double(data.values[row][0]), 0, 'f', 1)
                                             .arg(double(data.values[row][1]), 0, 'f', 1)
                                             .arg(double(data.values[row][2]), 0, 'f', 1)));
        root.appendChild(e);
    }
    return control::DomToUtf8(doc);
}

bool CColorCubeFile::Save(const QString& path, const SColorCubeFileData& data) {
    return control::WriteWholeFile(path, Build(data));
}

namespace {
float ReadValue(const QString& text, float bound) {
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    // NaN has no order against the bounds, so it is caught here and not left to the clamp.
    if (!ok || std::isnan(v)) return 0.f;
    return qBound(-bound, v, bound);
}

bool Refuse(QString* reason, const QString& why) {
    if (reason) *reason = why;
    return false;
}

QString NotACubeFile() {
    return QCoreApplication::translate("CColorCubeFile", "该文件不是颜色魔方文件。");
}
}  // namespace

bool CColorCubeFile::Parse(const QByteArray& bytes, SColorCubeFileData& out, QString* reason) {
    if (bytes.size() > kMaxFileBytes) return Refuse(reason, NotACubeFile());
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(bytes, doc, &error, &line))
        return Refuse(reason, CXmlDocumentReader::Message(error, line));
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return Refuse(reason, NotACubeFile());
    // Filled apart from out, so missing rows stay 0. A Red row of "250; 30" gives hue 180,
    // saturation 30 and brightness 0.
    SColorCubeFileData data;
    data.open = root.firstChildElement("Open").text().trimmed().toUInt() != 0;
    for (int row = 0; row < kRows; ++row) {
        const QStringList parts = root.firstChildElement(RowNames()[row]).text().split(';');
        for (int column = 0; column < 3 && column < parts.size(); ++column)
            data.values[row][column] = ReadValue(parts[column], Bound(row, column));
    }
    out = data;
    return true;
}

bool CColorCubeFile::Load(const QString& path, SColorCubeFileData& out, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(reason, QCoreApplication::translate("CColorCubeFile", "无法读取该文件。"));
    if (file.size() > kMaxFileBytes) return Refuse(reason, NotACubeFile());
    // Reading one byte past the limit lets Parse refuse a file that has grown since the size
    // check, without holding all of it.
    return Parse(file.read(kMaxFileBytes + 1), out, reason);
}
