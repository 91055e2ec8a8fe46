/*
 * Writes four colour curves and one switch to XML and reads them back. Save goes through Build,
 * while Load checks the file size and hands the bytes to Parse. Parse fills its result last, so a
 * refused file leaves the caller's data as it was. CurveName gives the element names for both
 * directions, so changing a name there would stop curves in files already written from being
 * found.
 */
#include "ColorCurveFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <cmath>

#include "ControlGlobal.h"
#include "XmlDocumentReader.h"

const char* CColorCurveFile::CurveName(int curve) {
    static const char* const names[4] = {"Luminace", "Red", "Green", "Blue"};
    return curve >= 0 && curve < 4 ? names[curve] : "";
}

QByteArray CColorCurveFile::Build(const SColorCurveFileData& data) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("ColorCurveRoot");
    doc.appendChild(root);
    auto text = [&doc](QDomElement& parent, const QString& name, const QString& value) {
        QDomElement e = doc.createElement(name);
        e.appendChild(doc.createTextNode(value));
        parent.appendChild(e);
    };
    text(root, "Open", data.open ? "1" : "0");
    for (int c = 0; c < 4; ++c) {
        QDomElement curve = doc.createElement(CurveName(c));
        const QList<QPointF>& points = data.points[c];
        text(curve, "Count", QString::number(points.size()));
        for (int i = 0; i < points.size(); ++i) {
            QDomElement pt = doc.createElement(QString("Pt%1").arg(i));
            // Six significant digits are kept: 0.12345678 is written as 0.123457.
            text(pt, "x", QString::number(points[i].x(), 'g', 6));
            text(pt, "y", QString::number(points[i].y(), 'g', 6));
            curve.appendChild(pt);
        }
        root.appendChild(curve);
    }
    return control::DomToUtf8(doc);
}

bool CColorCurveFile::Save(const QString& path, const SColorCurveFileData& data) {
    return control::WriteWholeFile(path, Build(data));
}

namespace {
float ReadNumber(const QDomElement& e) {
    bool ok = false;
    const float v = e.text().trimmed().toFloat(&ok);
    // The finite check is separate because toFloat can accept "inf" and "nan" as numbers.
    return ok && std::isfinite(v) ? v : 0.f;
}

bool Refuse(QString* reason, const QString& why) {
    if (reason) *reason = why;
    return false;
}

QString NotACurveFile() {
    return QCoreApplication::translate("CColorCurveFile", "该文件不是颜色曲线文件。");
}
}  // namespace

bool CColorCurveFile::Parse(const QByteArray& bytes, SColorCurveFileData& out, QString* reason) {
    if (bytes.size() > kMaxFileBytes) return Refuse(reason, NotACurveFile());
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(bytes, doc, &error, &line))
        return Refuse(reason, CXmlDocumentReader::Message(error, line));
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return Refuse(reason, NotACurveFile());
    SColorCurveFileData data;
    bool ok = false;
    // A non-zero integer switches it on; a missing element or text such as "true" gives false.
    data.open = root.firstChildElement("Open").text().trimmed().toInt(&ok) != 0 && ok;
    for (int c = 0; c < 4; ++c) {
        const QDomElement curve = root.firstChildElement(CurveName(c));
        if (curve.isNull()) break;
        // A Count that is missing or not a number gives 0, and the curve then counts as read with
        // no points. A Count above the points present ends at the first missing one.
        const int count = curve.firstChildElement("Count").text().trimmed().toInt();
        // The walk stops one past the limit: a further point refuses the file.
        for (int i = 0; i < count && i <= kMaxPoints; ++i) {
            const QDomElement pt = curve.firstChildElement(QString("Pt%1").arg(i));
            if (pt.isNull()) break;
            // With a Count of 25, a curve that ends at Pt19 is accepted with 20 points, but one
            // that also has Pt20 is refused.
            if (i == kMaxPoints)
                return Refuse(
                    reason, QCoreApplication::translate("CColorCurveFile", "一条曲线的点多于%1个。")
                                .arg(kMaxPoints));
            data.points[c] << QPointF(double(ReadNumber(pt.firstChildElement("x"))),
                                      double(ReadNumber(pt.firstChildElement("y"))));
        }
        data.curves = c + 1;
    }
    out = data;
    return true;
}

bool CColorCurveFile::Load(const QString& path, SColorCurveFileData& out, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(reason, QCoreApplication::translate("CColorCurveFile", "无法读取该文件。"));
    if (file.size() > kMaxFileBytes) return Refuse(reason, NotACurveFile());
    // One byte beyond the limit is asked for, so that Parse can still refuse a file that yields
    // more than size() reported.
    return Parse(file.read(kMaxFileBytes + 1), out, reason);
}
