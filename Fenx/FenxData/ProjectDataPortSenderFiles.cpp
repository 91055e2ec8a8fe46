// Port and sender layout files, and a document saved or loaded whole.
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <algorithm>

#include "LockedSaveFile.h"
#include "ProjectData.h"
#include "ProjectFileFields.h"
#include "Tile.h"
#include "XmlDocumentReader.h"
#include "XmlDocumentWriter.h"
#include "XmlSectionReader.h"

using namespace projectfile;

namespace {
// Written beside the target and moved over it once complete: a write that
// fails half way (a full disk) leaves the previous file as it was.
bool WriteDocument(const QDomDocument& doc, const QString& path) {
    CLockedSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    CXmlDocumentWriter::TakeUnwritable();
    CXmlDocumentWriter::Write(doc, 4, out);
    out.flush();
    // What its reader would refuse is never written over the file.
    if (out.status() != QTextStream::Ok || f.pos() > CXmlDocumentReader::m_ciMaxBytes ||
        !CXmlDocumentWriter::TakeUnwritable().isEmpty()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

// A refused file gives the reason for the user in `reason` when it is given.
bool ParseDocument(const QString& path, QDomDocument& doc, QString* reason = nullptr) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (reason) *reason = QCoreApplication::translate("QObject", "无法读取该文件。");
        return false;
    }
    QString error;
    int line = 0;
    if (CXmlDocumentReader::Parse(&f, doc, &error, &line)) return true;
    qWarning().noquote() << path << "line" << line << ":" << error;
    if (reason) *reason = CXmlDocumentReader::Message(error, line);
    return false;
}
}  // namespace

bool CProjectData::ExportPort(QString path, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetCurrentSender();
    CPort* port = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!port) return false;
    // Its import parses the whole document at once.
    return WriteStreamed(
        path, "PortLayout", CXmlDocumentReader::m_ciMaxBytes,
        [&](QDomDocument& doc, QDomElement& root) { WritePort(doc, "PortLayout", port, &root); },
        reason);
}

// Imported cabinets belong to the sender they are imported into.
static void TakeSenderId(CPort* port, const QUuid& id) {
    CTileSet* tiles = port->m_portProject.GetTileSet();
    for (int i = 0; i < tiles->GetCount(); ++i) tiles->GetTile(i)->SetSenderId(id);
}

HRESULT_T CProjectData::ImportPort(QString path, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetCurrentSender();
    CPort* target = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!target) return 0;
    QDomDocument doc;
    if (!ParseDocument(path, doc, reason)) return 0;
    QDomElement root = doc.documentElement();
    CPort fresh;
    // The slot keeps its own index and colour, for itself and its cabinets,
    // also while it lies beyond the port count.
    const int slot = s->GetRecentPortIndex();
    // A file without the port's element is not a port layout: it read
    // nothing, so it is not reported as imported.
    QString refusal;
    if (root.tagName() != "PortLayout" || Child(root, "PortLayout").isNull() ||
        !ReadPort(doc, "PortLayout", &fresh, &root, m_curSenderID, slot, true, &refusal, true)) {
        if (reason)
            *reason = !refusal.isEmpty()
                          ? refusal
                          : QCoreApplication::translate("QObject", "该文件不是输出口布局文件。");
        return 0;
    }
    target->m_portProject.ClearAllTiles();
    *target = fresh;
    target->SetSenderIdAndPortIndex(m_curSenderID, slot);
    TakeSenderId(target, m_curSenderID);
    CTileSet* tiles = target->m_portProject.GetTileSet();
    for (int i = 0; i < tiles->GetCount(); ++i) tiles->GetTile(i)->SetPortIndex(slot);
    return 1;
}

void CProjectData::WriteSenderFields(QDomDocument& doc, QDomElement& c, CSender* s) {
    CXmlDocumentWriter::SetAttribute(c, "ID", IdBare(s->GetId()));
    CXmlDocumentWriter::SetAttribute(c, "Name", s->GetSenderName());
    CXmlDocumentWriter::SetAttribute(c, "BelongGroup", IdText(s->m_groupId));
    CXmlDocumentWriter::SetAttribute(c, "PrintNameEnable", Flag(s->m_bPrintName));
    CXmlDocumentWriter::SetAttribute(c, "PrintName", s->m_printName);
    CXmlDocumentWriter::SetAttribute(c, "BKImgShow", Flag(s->m_bBkImgShow));
    CXmlDocumentWriter::SetAttribute(c, "BKImgAlpha", Num(s->m_bkImgAlpha));
    CXmlDocumentWriter::SetAttribute(c, "BKImgStretch", Flag(s->m_bBkImgStretch));
    const QSize offset = s->GetOffset();
    CXmlDocumentWriter::SetAttribute(c, "XOffset", Num(offset.width()));
    CXmlDocumentWriter::SetAttribute(c, "YOffset", Num(offset.height()));
    CXmlDocumentWriter::SetAttribute(c, "PortCount", Num(s->GetPortCount()));
    CXmlDocumentWriter::SetAttribute(c, "RecentPortIndex", Num(s->GetRecentPortIndex()));
    CXmlDocumentWriter::SetAttribute(c, "CanvasSizeWidth", Num(s->GetCanvasSize().width()));
    CXmlDocumentWriter::SetAttribute(c, "CanvasSizeHeight", Num(s->GetCanvasSize().height()));
    CXmlDocumentWriter::SetAttribute(c, "SignalFreq", Num(s->GetSignalFreq()));
    CXmlDocumentWriter::SetAttribute(c, "ColorDepth", Num(s->GetColorDepth()));
    const QRect area = s->GetMonitorRenderArea();
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderX", Num(area.left()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderY", Num(area.top()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderW", Num(area.right() - area.left() + 1));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderH", Num(area.bottom() - area.top() + 1));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderPos", Num(s->GetMonitorRenderRelativePos()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRcvOffsetPtX", Num(s->GetMonitorRcvOffsetPt().x()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRcvOffsetPtY", Num(s->GetMonitorRcvOffsetPt().y()));
    CXmlDocumentWriter::SetAttribute(c, "IPAddr", QString::number(s->GetNetSenderIP()));
    for (int j = 0; j < s->GetPortCount() && j < SENDER_PORT_SLOTS; ++j)
        WritePort(doc, QString("Port_%1").arg(j + 1), s->GetPort(j), &c);
}

void CProjectData::WriteSingleSender(QDomDocument& doc, QDomElement* root, CSender* s) {
    QDomElement c = AddChild(doc, *root, "SenderLayout");
    WriteSenderFields(doc, c, s);
}

bool CProjectData::ReadSingleSender(QDomDocument& doc, QDomElement* root, CSender* s,
                                    QUuid senderId, bool keepLockedPorts, bool readGroup) {
    if (!root || root->isNull() || !s) return false;
    QDomElement c = Child(*root, "SenderLayout");
    if (c.isNull()) return false;
    s->SetId(senderId);
    ReadSenderFields(c, s, readGroup);
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (keepLockedPorts && port->IsFlagLock()) continue;
        ReadPort(doc, QString("Port_%1").arg(i + 1), port, &c, s->GetId(), i, false);
        TakeSenderId(port, s->GetId());
    }
    return true;
}

bool CProjectData::SaveDocumentFile(const QDomDocument& doc, const QString& path) {
    return WriteDocument(doc, path);
}

bool CProjectData::LoadDocumentFile(const QString& path, QDomDocument& doc) {
    return ParseDocument(path, doc);
}

bool CProjectData::ExportSender(QString path, QUuid senderId, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetSender(GetScIndexByID(senderId));
    if (!s) return false;
    // Its import reads a port at a time, as the project's open does.
    return WriteStreamed(
        path, "SenderLayout", CXmlSectionReader::m_ciMaxBytes,
        [&](QDomDocument& doc, QDomElement& root) { WriteSingleSender(doc, &root, s); }, reason);
}

HRESULT_T CProjectData::ImportSender(QString path, QUuid senderId, bool keepLockedPorts,
                                     bool readGroup, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetSender(GetScIndexByID(senderId));
    if (!s) return 0;
    // Read a port at a time, as a project is: one sender of full ports is
    // more than one document the DOM reader takes.
    CXmlSectionReader sections;
    {
        QFile f(path);
        QString error;
        int line = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            if (reason) *reason = QCoreApplication::translate("QObject", "无法读取该文件。");
            return 0;
        }
        if (!sections.Open(&f, &error, &line)) {
            qWarning().noquote() << path << "line" << line << ":" << error;
            if (reason) *reason = CXmlDocumentReader::Message(error, line);
            return 0;
        }
    }
    // Only a sender layout file is read, and it is recognised before any port
    // is emptied: a project file also holds a "SenderLayout" child, but one
    // without the sender's fields, which would reset the sender.
    int section = -1;
    for (int i = 0; i < sections.Count() && section < 0; ++i)
        if (sections.Name(i) == "SenderLayout") section = i;
    QDomDocument headDoc;
    QDomElement c;
    QString error;
    if (sections.RootName() != "SenderLayout" || section < 0 ||
        !sections.ParseHead(section, headDoc, c, &error)) {
        if (reason)
            *reason = !error.isEmpty()
                          ? error
                          : QCoreApplication::translate("QObject", "该文件不是主控布局文件。");
        return 0;
    }
    if (!PortCountReadable(c, reason)) return 0;
    if (keepLockedPorts && s->GetPortCount() <= 0) return 0;
    // A sender whose device told its model keeps the device's port count,
    // whatever the file's: a file with cabinets on ports past it is refused,
    // for those cabinets would be lost.
    const bool deviceKnown = s->GetProcessorType() != 0;
    const int devicePorts = s->GetPortCount();
    // The ports by name, the first of a name.
    QMap<QString, int> parts;
    for (int k = 0; k < sections.PartCount(section); ++k)
        if (!parts.contains(sections.PartName(section, k)))
            parts.insert(sections.PartName(section, k), k);
    CSender probe;
    ReadSenderFields(c, &probe, readGroup);
    const int ports = std::min(probe.GetPortCount(), SENDER_PORT_SLOTS);
    // Port i of the file into `port`, inside a holder as the readers expect.
    auto readPort = [&](int i, CPort* port, QString* why) {
        const QString name = QString("Port_%1").arg(i + 1);
        const auto it = parts.constFind(name);
        if (it == parts.constEnd()) return true;
        QDomDocument doc;
        QDomElement e;
        if (!sections.ParsePart(section, it.value(), doc, e, why)) return false;
        QDomElement holder = doc.createElement("SenderLayout");
        doc.removeChild(e);
        holder.appendChild(e);
        doc.appendChild(holder);
        QString refusal;
        if (!ReadPort(doc, name, port, &holder, senderId, i, false, &refusal) &&
            !refusal.isEmpty()) {
            if (why) *why = refusal;
            return false;
        }
        return true;
    };
    // Every port the import takes is read once aside first: a refused one
    // leaves the sender as it was.
    for (int i = 0; i < ports; ++i) {
        if (keepLockedPorts && s->GetPort(i)->IsFlagLock()) continue;
        CPort aside;
        if (!readPort(i, &aside, &error)) {
            if (reason) *reason = error;
            return 0;
        }
        if (deviceKnown && i >= devicePorts && aside.m_portProject.GetTileSet()->GetCount() > 0) {
            if (reason)
                *reason = QCoreApplication::translate(
                              "QObject", "该文件的输出口%1有箱体，而主控只有%2个输出口。")
                              .arg(i + 1)
                              .arg(devicePorts);
            return 0;
        }
    }
    if (!keepLockedPorts) {
        s->ClearAllTiles();
    } else {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            if (!s->GetPort(p)->IsFlagLock()) s->GetPort(p)->m_portProject.ClearAllTiles();
        }
    }
    s->SetId(senderId);
    ReadSenderFields(c, s, readGroup);
    if (deviceKnown) s->SetPortCount(devicePorts);
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (keepLockedPorts && port->IsFlagLock()) continue;
        readPort(i, port, nullptr);
        TakeSenderId(port, s->GetId());
    }
    return 1;
}
