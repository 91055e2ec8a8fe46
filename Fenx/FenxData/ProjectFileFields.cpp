/*
 * Turns values into XML attribute text and back, and fills a sender from one element. The reading
 * helpers lean on Qt's conversions, so an absent or malformed number comes out as 0 rather than as
 * an error. ReadSenderFields therefore can't report a bad value; PortCountReadable is the separate
 * check that can refuse an element and say why.
 */
#include "ProjectFileFields.h"

#include <QCoreApplication>

#include "ConstantData.h"
#include "Sender.h"
#include "XmlDocumentWriter.h"

namespace projectfile {

QString ParamFilePath(const QString& name) {
    return CConstantData::GetProjectParamFileTemp() + name + ".rcvbp";
}

QString Flag(bool on) {
    return on ? QString("1") : QString("0");
}
QString Num(long long v) {
    return QString::number(v);
}
// Keeps six significant digits, so 1234567.0 is written as 1.23457e+06 and reads back as 1234570.
QString Real(double v) {
    return QString::number(v, 'g', 6);
}
QString IdText(const QUuid& id) {
    return id.toString();
}
QString IdBare(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// Only the exact text "1" is true: "2" and "true" are both false here, while AttrNonZero takes "2"
// as true.
bool AttrFlag(const QDomElement& e, const QString& name) {
    return e.attribute(name) == "1";
}
bool AttrNonZero(const QDomElement& e, const QString& name) {
    return e.attribute(name).toInt() != 0;
}
int AttrInt(const QDomElement& e, const QString& name) {
    return e.attribute(name).toInt();
}
unsigned AttrUInt(const QDomElement& e, const QString& name) {
    return e.attribute(name).toUInt();
}
double AttrDouble(const QDomElement& e, const QString& name) {
    return e.attribute(name).toDouble();
}
// Text that is no UUID gives the null id.
QUuid AttrId(const QDomElement& e, const QString& name) {
    return QUuid::fromString(e.attribute(name));
}
SMD5 AttrMd5(const QDomElement& e, const QString& name) {
    SMD5 m;
    m.FromString(e.attribute(name));
    return m;
}
// A missing child gives a null element, whose attributes all read as empty, so callers can chain
// reads without a check.
QDomElement Child(const QDomElement& parent, const QString& name) {
    return parent.namedItem(name).toElement();
}
// The children named prefix + n for 1 <= n <= count, the first of each name,
// by number. One pass over the children: a count far above what the file
// holds costs nothing.
// Only the plain decimal form names a child (no sign, no leading zero); 0
// for any other name.
int ChildNumber(const QString& name, const QString& prefix, int count) {
    if (!name.startsWith(prefix)) return 0;
    const QString digits = name.mid(prefix.size());
    bool ok = false;
    const int number = digits.toInt(&ok);
    // toInt also takes forms such as "+7" and "07"; printing the number back and comparing rejects
    // them, so two spellings can't claim the same number.
    if (!ok || number < 1 || number > count || QString::number(number) != digits) return 0;
    return number;
}

QMap<int, QDomElement> NumberedChildren(const QDomElement& parent, const QString& prefix,
                                        int count) {
    QMap<int, QDomElement> out;
    if (count <= 0) return out;
    // The map sorts by key, so children numbered 3, 1 in the document come out as 1, 3, and a
    // missing number is simply absent.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement()) continue;
        const int number = ChildNumber(n.nodeName(), prefix, count);
        if (number > 0 && !out.contains(number)) out.insert(number, n.toElement());
    }
    return out;
}

// The returned element shares its node with the tree, so attributes set on it afterwards land in
// the document.
QDomElement AddChild(QDomDocument& doc, QDomElement& parent, const QString& name) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    return e;
}
int Percent(long long part, long long whole) {
    if (whole <= 0) return 0;
    // Adding half of whole before dividing rounds in integers: 1 of 3 gives 203 / 6 = 33, 1 of 200
    // gives 400 / 400 = 1.
    return static_cast<int>((200 * part + whole) / (2 * whole));  // half away from zero
}

bool PortCountReadable(const QDomElement& c, QString* refusal) {
    const QString text = c.attribute("PortCount").trimmed();
    if (text.isEmpty()) return true;
    bool ok = false;
    const int count = text.toInt(&ok);
    // The rule for valid counts stays in CSender: a count is accepted if a scratch sender reports
    // it back after being set.
    CSender probe;
    probe.SetPortCount(count);
    if (ok && (count == 0 || probe.GetPortCount() == count)) return true;
    if (refusal)
        *refusal =
            QCoreApplication::translate("QObject", "主控的值%1=“%2”无效。").arg("PortCount", text);
    return false;
}

// Sender fields shared by the project file and the sender layout file.
void ReadSenderFields(const QDomElement& c, CSender* s, bool readGroup) {
    s->m_bPrintName = AttrFlag(c, "PrintNameEnable");
    s->m_printName = CXmlDocumentWriter::CleanName(c.attribute("PrintName"));
    s->m_bBkImgShow = AttrFlag(c, "BKImgShow");
    // Keeps the low byte only, so 300 becomes 44.
    s->m_bkImgAlpha = static_cast<unsigned char>(AttrInt(c, "BKImgAlpha") & 0xFF);
    s->m_bBkImgStretch = AttrFlag(c, "BKImgStretch");
    s->SetOffset(QSize(AttrInt(c, "XOffset"), AttrInt(c, "YOffset")));
    s->SetPortCount(AttrInt(c, "PortCount"));
    s->SetRecentPortIndex(AttrInt(c, "RecentPortIndex"));
    s->SetCanvasSize(QSize(AttrInt(c, "CanvasSizeWidth"), AttrInt(c, "CanvasSizeHeight")));
    s->SetSignalFreq(AttrInt(c, "SignalFreq"));
    s->SetColorDepth(AttrInt(c, "ColorDepth"));
    // Without readGroup the sender keeps the group it already had.
    if (readGroup) s->m_groupId = AttrId(c, "BelongGroup");
    s->SetMonitorRenderArea(QRect(AttrInt(c, "MonitorRenderX"), AttrInt(c, "MonitorRenderY"),
                                  AttrInt(c, "MonitorRenderW"), AttrInt(c, "MonitorRenderH")));
    s->SetMonitorRenderRelativePos(AttrInt(c, "MonitorRenderPos"));
    s->SetMonitorRcvOffsetPt(
        QPoint(AttrInt(c, "MonitorRcvOffsetPtX"), AttrInt(c, "MonitorRcvOffsetPtY")));
    // Read as unsigned because an address above 2147483647 would overflow toInt and become 0.
    s->SetNetSenderIP(AttrUInt(c, "IPAddr"));
}

}  // namespace projectfile
