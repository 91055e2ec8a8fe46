// The sections of the project document: version, demo mode, sender groups,
// gamma, print form, parameter files, senders, ports, cabinets and their groups.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>

#include "ConstantData.h"
#include "CustomProgressbar.h"
#include "ProjectData.h"
#include "ProjectFileFields.h"
#include "TileGroup.h"
#include "XmlDocumentStream.h"
#include "XmlDocumentReader.h"
#include "XmlDocumentWriter.h"
#include "XmlSectionReader.h"

using namespace projectfile;

namespace {
// Writes the sections of a project as XML elements with attributes and reads them back into the
// project's members. Repeated items are written as children numbered from 1 beside a count, and
// the readers go by those numbers. Senders take a longer path: ReadSender has BuildSenders parse
// the section piece by piece into a separate list, each piece going through ReadPort, ReadTileSet
// and ReadTileGroupSet, and ApplySenders replaces the project's senders only once all pieces were
// read. Cabinets must be read before their groups, because reading the groups gives the cabinets
// new group ids.
float AttrFloat(const QDomElement& e, const QString& name) {
    return e.attribute(name).toFloat();
}

// A missing group element gives an empty group, but only for the first few
// numbers of a level: a count far above the elements present would otherwise
// fill memory with empty groups. Gives the number to read next, 0 when done.
const int kMaxMissingGroups = 64;
// The caller keeps one missing counter per level and passes it in on every call; it goes up only
// when a number is absent. The result may be larger than number, so the caller must continue its
// loop from the result.
int GroupNumber(const QMap<int, QDomElement>& present, int number, int& missing) {
    // With a count of 1000 and only groups 1 and 500 present, 1 is returned, then 2 to 65 use up
    // the 64 allowed gaps, 66 jumps to 500, and 501 finds nothing more and gives 0.
    if (present.contains(number) || missing++ < kMaxMissingGroups) return number;
    const auto next = present.lowerBound(number);
    return next == present.constEnd() ? 0 : next.key();
}
// The attribute names must match those in ReadRotate. The validity flag is not written, since the
// reader derives it from the angle.
void WriteRotate(QDomElement& e, const SRotateParam& r) {
    CXmlDocumentWriter::SetAttribute(e, "RotateShowCenter", Flag(r.m_bShowCenter));
    CXmlDocumentWriter::SetAttribute(e, "RotateCenterX", Real(r.m_Center.x()));
    CXmlDocumentWriter::SetAttribute(e, "RotateCenterY", Real(r.m_Center.y()));
    CXmlDocumentWriter::SetAttribute(e, "RotateLeftTopX", Real(r.m_LeftTop.x()));
    CXmlDocumentWriter::SetAttribute(e, "RotateLeftTopY", Real(r.m_LeftTop.y()));
    CXmlDocumentWriter::SetAttribute(e, "RotateAngle", Real(r.m_Angle));
    CXmlDocumentWriter::SetAttribute(e, "RotateWidth", Real(r.m_Width));
    CXmlDocumentWriter::SetAttribute(e, "RotateHeight", Real(r.m_Height));
}

SRotateParam ReadRotate(const QDomElement& e) {
    SRotateParam r;
    r.m_bShowCenter = AttrInt(e, "RotateShowCenter") == 1;
    r.m_Center = CPointD(AttrDouble(e, "RotateCenterX"), AttrDouble(e, "RotateCenterY"));
    r.m_LeftTop = CPointD(AttrDouble(e, "RotateLeftTopX"), AttrDouble(e, "RotateLeftTopY"));
    r.m_Angle = AttrDouble(e, "RotateAngle");
    r.m_Width = AttrDouble(e, "RotateWidth");
    r.m_Height = AttrDouble(e, "RotateHeight");
    // Validity comes from the angle alone: an angle of 0, or text that reads as 0, leaves the
    // rotation marked as not valid even though its centre and size are filled in.
    r.m_bValid = r.m_Angle > 0.0001;
    return r;
}

}  // namespace

void CProjectData::WriteVersionSupport(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "VersionSupport");
    CXmlDocumentWriter::SetAttribute(e, "MinimumVersion", GetMinVersionSupport());
    CXmlDocumentWriter::SetAttribute(e, "CurrentVersion", Real(6.0));
}

// Returns false only for a file that asks for a newer program, and then hands back its minimum
// version as written. A missing section or attribute passes, and so does text that is no number,
// because toFloat gives 0 for it.
bool CProjectData::ReadVersionSupport(QDomDocument&, QDomElement* element,
                                      QString& minimumVersion) {
    if (!element || !element->hasAttribute("MinimumVersion")) return true;
    const QString text = element->attribute("MinimumVersion");
    const double m = static_cast<double>(text.toFloat());
    // The margin lets 6.1 through in spite of rounding: as a float it is just under 6.1, below the
    // limit of 6.100001, while 6.2 is above it and is refused.
    const double limit = static_cast<double>(QString("6.0").toFloat()) + 0.100001;
    if (m > limit) {
        minimumVersion = text;
        return false;
    }
    return true;
}

void CProjectData::WriteDemoModeInfo(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "DemoModeInfo");
    CXmlDocumentWriter::SetAttribute(e, "DemoModeEnable", Flag(m_bEnableDemoMode));
    CXmlDocumentWriter::SetAttribute(e, "DemoSenderType", Num(m_demoSenderType));
}

// Without the section both members keep the values they had, and false tells the caller that
// nothing was read.
bool CProjectData::ReadDemoModeInfo(QDomDocument&, QDomElement* element) {
    if (!element) return false;
    m_bEnableDemoMode = AttrFlag(*element, "DemoModeEnable");
    m_demoSenderType = AttrInt(*element, "DemoSenderType");
    return true;
}

void CProjectData::WriteProjectDevice(QDomDocument& doc, QDomElement* root) {
    // An unknown device writes no element at all, which ReadProjectDevice takes in turn as a
    // project that names no device.
    if (!m_projectDevice.known) return;
    QDomElement e = AddChild(doc, *root, "ProjectDevice");
    const SProjectDevice& d = m_projectDevice;
    CXmlDocumentWriter::SetAttribute(e, "IPAddr", Num(d.ipAddr));
    CXmlDocumentWriter::SetAttribute(e, "Link", Num(d.method));
    CXmlDocumentWriter::SetAttribute(e, "Class", Num(d.deviceClass));
    CXmlDocumentWriter::SetAttribute(e, "Type", Num(d.deviceType));
    CXmlDocumentWriter::SetAttribute(e, "SenderCount", Num(d.senderNames.size()));
    for (int i = 0; i < d.senderNames.size(); ++i) {
        QDomElement c = AddChild(doc, e, QString("Name_%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "Text", d.senderNames[i]);
    }
}

// A section that cannot name a device leaves the project naming none: the
// first detection taken names it, as for a file written before.
bool CProjectData::ReadProjectDevice(QDomDocument&, QDomElement* element) {
    // The old device is cleared before any check, so every early return leaves the project without
    // one. The new values are gathered in a local and copied over at the end, so a half-read
    // device never reaches the member.
    m_projectDevice = SProjectDevice();
    if (!element || !element->hasAttribute("SenderCount")) return false;
    const int count = AttrInt(*element, "SenderCount");
    if (count < 1 || count > 255) return false;
    SProjectDevice d;
    d.ipAddr = AttrUInt(*element, "IPAddr");
    d.method = AttrInt(*element, "Link");
    d.deviceClass = AttrInt(*element, "Class");
    d.deviceType = AttrUInt(*element, "Type");
    const QMap<int, QDomElement> names = NumberedChildren(*element, "Name_", count);
    for (int n = 1; n <= count; ++n) {
        // One gap refuses the whole section: with a SenderCount of 3 and only Name_1 and Name_3
        // present, n = 2 returns false and the device stays unknown.
        if (!names.contains(n)) return false;
        d.senderNames << names.value(n).attribute("Text");
    }
    d.known = true;
    m_projectDevice = d;
    return true;
}

void CProjectData::WriteSenderGroup(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "SenderTreeGroup");
    // The count is written for the reader, which uses it as the upper bound for the child numbers
    // and treats a section without it as unreadable.
    CXmlDocumentWriter::SetAttribute(e, "SenderGroupCount", Num(m_senderGroupArrays.size()));
    for (int i = 0; i < m_senderGroupArrays.size(); ++i) {
        const SSenderGroupInfo& g = m_senderGroupArrays[i];
        QDomElement c = AddChild(doc, e, QString("SenderGroup_%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "GroupGUID", IdText(g.groupID));
        CXmlDocumentWriter::SetAttribute(c, "GroupName", g.groupName);
        CXmlDocumentWriter::SetAttribute(c, "GroupExpand", Flag(g.bExpand));
    }
}

bool CProjectData::ReadSenderGroup(QDomDocument&, QDomElement* element) {
    if (!element || !element->hasAttribute("SenderGroupCount")) return false;
    // The list is cleared only after the section proved readable, so a missing section or count
    // keeps the groups already held.
    m_senderGroupArrays.clear();
    const int count = AttrInt(*element, "SenderGroupCount");
    // The map is ordered by number, so the list follows the numbers and not the order of the
    // elements in the file. Gaps close up: SenderGroup_1 and SenderGroup_3 become entries 0 and 1.
    for (const QDomElement& c : NumberedChildren(*element, "SenderGroup_", count)) {
        m_senderGroupArrays.append(SSenderGroupInfo{
            AttrId(c, "GroupGUID"), CXmlDocumentWriter::CleanName(c.attribute("GroupName")),
            AttrFlag(c, "GroupExpand")});
    }
    return true;
}

void CProjectData::WriteTileGamma(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "TileTypeGamma");
    CXmlDocumentWriter::SetAttribute(e, "ItemCount", Num(m_rcvparamGammaArrays.size()));
    for (int i = 0; i < m_rcvparamGammaArrays.size(); ++i) {
        QDomElement c = AddChild(doc, e, QString("Gamma_%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "TileType",
                                         m_rcvparamGammaArrays[i].rcvParam.ToString());
        CXmlDocumentWriter::SetAttribute(c, "Gamma", Real(m_rcvparamGammaArrays[i].gamma));
    }
}

bool CProjectData::ReadTileGamma(QDomDocument&, QDomElement* element) {
    if (!element || !element->hasAttribute("ItemCount")) return false;
    // As with the sender groups, the existing entries survive when the section or its count is
    // missing; otherwise they are replaced, not added to.
    m_rcvparamGammaArrays.clear();
    const int count = AttrInt(*element, "ItemCount");
    for (const QDomElement& c : NumberedChildren(*element, "Gamma_", count)) {
        SRcvParamGamma g;
        g.rcvParam = AttrMd5(c, "TileType");
        g.gamma = AttrFloat(c, "Gamma");
        m_rcvparamGammaArrays.append(g);
    }
    return true;
}

// The report header's items: each a switch and its text.
struct SPrintItem {
    // Attribute names are paired with pointers to members, so one table row serves both directions
    // of one item.
    const char* enableAttr;
    bool SPrintFormData::*enabled;
    const char* textAttr;
    QString SPrintFormData::*text;
};
// WritePrintData and ReadPrintData both loop over this table, so a row added here is written and
// read without further code. Changing a name here means that older files no longer match that
// item.
static const SPrintItem kPrintItems[] = {
    {"ProjectNameEnable", &SPrintFormData::bProjectName, "ProjectName",
     &SPrintFormData::strProjectName},
    {"DesignerEnable", &SPrintFormData::bDesigner, "Designer", &SPrintFormData::strDesigner},
    {"DesignDateEnable", &SPrintFormData::bDesignDate, "DesignDate",
     &SPrintFormData::strDesignDate},
    {"ApproverEnable", &SPrintFormData::bApprover, "Approver", &SPrintFormData::strApprover},
    {"ApproveDateEnable", &SPrintFormData::bApproveDate, "ApproveDate",
     &SPrintFormData::strApproveDate},
};

void CProjectData::WritePrintData(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "PrintFormData");
    const SPrintFormData& p = m_pPrintSetData;
    for (const SPrintItem& item : kPrintItems) {
        // The dot binds tighter than the pointer-to-member operator, so this is p.*(item.enabled),
        // the field of p that the row points to.
        CXmlDocumentWriter::SetAttribute(e, item.enableAttr, Flag(p.*item.enabled));
        CXmlDocumentWriter::SetAttribute(e, item.textAttr, p.*item.text);
    }
}

bool CProjectData::ReadPrintData(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    SPrintFormData& p = m_pPrintSetData;
    const QDomElement& e = *element;
    // Every item is assigned, also when its attribute is missing; the text then becomes empty
    // instead of keeping its former value.
    for (const SPrintItem& item : kPrintItems) {
        p.*item.enabled = AttrFlag(e, item.enableAttr);
        p.*item.text = e.attribute(item.textAttr);
    }
    return true;
}

void CProjectData::WriteParameterFileInfo(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "ParameterFile");
    // The children are called File1, File2 and so on, without the underscore that the other
    // sections use; the reader's prefix "File" depends on it.
    CXmlDocumentWriter::SetAttribute(e, "Count", Num(m_parameterFiles.size()));
    for (int i = 0; i < m_parameterFiles.size(); ++i) {
        QDomElement c = AddChild(doc, e, QString("File%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "Name", m_parameterFiles[i]->fileName);
        CXmlDocumentWriter::SetAttribute(c, "Md5", m_parameterFiles[i]->md5.ToString());
    }
}

bool CProjectData::ReadParameterFileInfo(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    const int count = AttrInt(*element, "Count");
    // The entries found are added to the files already listed, which are not cleared. The iterator
    // moves in step with n, so no lookup is needed for each number.
    const QMap<int, QDomElement> files = NumberedChildren(*element, "File", count);
    auto next = files.constBegin();
    for (int n = 1; n <= count; ++n) {
        QDomElement c;
        if (next != files.constEnd() && next.key() == n) {
            c = next.value();
            ++next;
        }
        SParameterFileInfo entry;
        if (!c.isNull()) {
            // The name becomes a file name: only a safe base name is taken.
            entry.fileName =
                c.attribute("Name").isEmpty() ? QString() : SafeBaseName(c.attribute("Name"));
            entry.md5 = AttrMd5(c, "Md5");
        }
        // The hash decides identity: an entry whose hash is already listed is dropped, even if its
        // name differs. This also covers duplicates within the file being read.
        bool listed = false;
        for (const SParameterFileInfo* p : m_parameterFiles) listed = listed || p->md5 == entry.md5;
        if (!listed) m_parameterFiles.append(new SParameterFileInfo(entry));
        // Every further missing child gives the same empty entry, which is now
        // listed: go on with the next child present.
        if (c.isNull()) {
            // With a count of 9 and File1 and File4 present, n = 2 adds the empty entry, n is set
            // to 3 and the loop's increment makes it 4. At n = 5 no child is left and the loop
            // ends, so a huge count costs no time.
            if (next == files.constEnd()) break;
            n = next.key() - 1;
        }
    }
    return true;
}

void CProjectData::WriteSender(QDomDocument& doc, QDomElement* root, CCustomProgressbar* progress) {
    QDomElement e = AddChild(doc, *root, "SenderLayout");
    const int size = m_senders.size();
    CXmlDocumentWriter::SetAttribute(e, "SenderCount", Num(size));
    for (int k = 0; k < size; ++k) {
        CSender* s = m_senders[k];
        // An empty slot is skipped but still counted, and the others keep their numbers: slots 0
        // and 2 in use out of three give a SenderCount of 3 with Sender_1 and Sender_3.
        // BuildSenders accepts such gaps.
        if (!s) continue;
        QDomElement c = AddChild(doc, e, QString("Sender_%1").arg(k + 1));
        CXmlDocumentWriter::SetAttribute(c, "SenderType", Num(s->GetProcessorType()));
        CXmlDocumentWriter::SetAttribute(c, "DeviceClass", Num(s->GetDeviceClass()));
        CXmlDocumentWriter::SetAttribute(c, "bExportConfig", Flag(s->IsExportConfig()));
        WriteSenderFields(doc, c, s);
        // WritePort reports each port it writes. A sender without ports would report nothing, so
        // it is reported once here; ReadSender counts its steps by the same rule.
        if (m_portWritten && s->GetPortCount() <= 0) m_portWritten();
        if (progress) progress->SetRangeValue(Percent(k + 1, size));
    }
}

// The senders are parsed one at a time: they hold nearly all of a project.
bool CProjectData::ReadSender(const CXmlSectionReader& sections, int section,
                              CCustomProgressbar* progress) {
    // One step is one port, or one sender that has none: senders with 4, 0 and 2 ports make 4 + 1
    // + 2 = 7 steps. BuildSenders calls the step function by the same rule, also for pieces it
    // does not keep, so done ends equal to steps.
    long long steps = 0, done = 0;
    for (int k = 0; k < sections.PartCount(section); ++k)
        steps += std::max(1, sections.SubCount(section, k));
    // Starting at -1 makes the first percentage count as a change, even if it is 0. After that the
    // bar is touched only when the whole percentage moves, not for every port.
    int shown = -1;
    QList<CSender*> built;
    int count = 0;
    // No error text is asked for here. On failure the built list is empty again and the project's
    // senders have not been replaced, as ApplySenders is reached only on success.
    if (!BuildSenders(sections, section, built, count, nullptr, [&] {
            const int percent = Percent(++done, steps);
            if (progress && percent != shown) progress->SetRangeValue(percent);
            shown = percent;
        }))
        return false;
    ApplySenders(built, count);
    return true;
}

// Gathers the senders in built without putting them into the project. On success the caller owns
// them and normally passes them to ApplySenders; on failure they are deleted, the list is empty,
// and error, if given, may hold the reason. The count is the one stated in the file and can be
// larger than the number of senders built.
bool CProjectData::BuildSenders(const CXmlSectionReader& sections, int section,
                                QList<CSender*>& built, int& count, QString* error,
                                const std::function<void()>& step) {
    QDomDocument headDoc;
    QDomElement head;
    if (!sections.ParseHead(section, headDoc, head, error)) return false;
    count = AttrInt(head, "SenderCount");
    // The first element of a number counts, in the order of the numbers.
    QMap<int, int> parts;
    // A count of 0 or less takes no part into the map, but the parts are still parsed by the
    // second loop below, so broken XML in them is noticed.
    for (int k = 0; k < sections.PartCount(section) && count > 0; ++k) {
        const int number = ChildNumber(sections.PartName(section, k), "Sender_", count);
        if (number > 0 && !parts.contains(number)) parts.insert(number, k);
    }
    // Looks through the senders finished so far. It must be asked before the new sender joins the
    // list, or the sender could find its own id there.
    auto taken = [&](const QUuid& id) {
        for (const CSender* s : built)
            if (s->GetId() == id) return true;
        return false;
    };
    auto refuse = [&] {
        qDeleteAll(built);
        built.clear();
        return false;
    };
    // Every piece must parse; those of the senders kept are read as they are
    // parsed, the others only parsed.
    auto readPart = [&](int k, int number) {
        QDomDocument senderDoc;
        QDomElement c;
        if (!sections.ParsePartHead(section, k, senderDoc, c, error)) return false;
        const int subs = sections.SubCount(section, k);
        CSender* s = nullptr;
        QUuid id;
        bool idTaken = false;
        // For each child element of the sender, this holds the index of the port it fills, or -1
        // if it is only parsed. With two ports and the children Port_2, Port_1, Port_2 the result
        // is 1, 0, -1: order does not matter and a repeated name is not used.
        std::vector<int> portOf(size_t(std::max(subs, 0)), -1);
        if (number > 0) {
            s = new CSender;
            s->SetIndex(number - 1);
            // A sender without a readable id keeps its fresh one: a null id
            // would match no port, tile or undo history.
            // An id that an earlier sender of the file already holds would
            // make this sender unreachable by id (current sender, deletion,
            // undo): it keeps its fresh one too, and so do its cabinets.
            id = QUuid::fromString(c.attribute("ID"));
            idTaken = !id.isNull() && taken(id);
            if (!id.isNull() && !idTaken) s->SetId(id);
            s->SetSenderName(c.attribute("Name"));
            ReadSenderFields(c, s, true);
            // The ports looked up by their names, the first of a name.
            QMap<QString, int> portParts;
            for (int j = 0; j < subs; ++j)
                if (!portParts.contains(sections.SubName(section, k, j)))
                    portParts.insert(sections.SubName(section, k, j), j);
            for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
                const auto it = portParts.constFind(QString("Port_%1").arg(i + 1));
                if (it != portParts.constEnd()) portOf[size_t(it.value())] = i;
            }
            // The sender joins the list before its ports are read, so that refuse deletes it too
            // when one of them fails.
            built.append(s);
        }
        for (int j = 0; j < subs; ++j) {
            QDomDocument doc;
            QDomElement port;
            if (!sections.ParseSub(section, k, j, doc, port, error)) return false;
            const int i = portOf[size_t(j)];
            if (s && i >= 0) {
                // ReadPort looks for a named child below a parent, but here the port is the root
                // of its own small document. A document has one root element, so the port is taken
                // out first, put under a holder with the sender's tag, and the holder becomes the
                // root.
                QDomElement holder = doc.createElement(c.tagName());
                doc.removeChild(port);
                holder.appendChild(port);
                doc.appendChild(holder);
                QString refusal;
                // A false result without a reason, as for a missing element, does not stop the
                // reading; only a stated refusal rejects the whole section.
                if (!ReadPort(doc, QString("Port_%1").arg(i + 1), s->GetPort(i), &holder,
                              s->GetId(), i, false, &refusal) &&
                    !refusal.isEmpty()) {
                    if (error) *error = refusal;
                    return false;
                }
                // The cabinets in the file still carry the id shared with the earlier sender and
                // would count as that sender's. Those holding exactly this id move to the fresh
                // one; cabinets that name another sender are left alone.
                if (idTaken) {
                    CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
                    for (int t = 0; t < tiles->GetCount(); ++t) {
                        if (tiles->GetTile(t)->GetSenderId() == id)
                            tiles->GetTile(t)->SetSenderId(s->GetId());
                    }
                }
            }
            if (step) step();
        }
        if (subs <= 0 && step) step();
        return true;
    };
    // Marks the parts read as senders. The first loop goes by sender number so that the list gets
    // that order; the second parses what is left, duplicates and foreign names included, with
    // number 0, which creates no sender.
    std::vector<char> read(size_t(sections.PartCount(section)), 0);
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        // A project holds at most 255 senders; further elements are passed over.
        if (built.size() >= kMaxSenders) break;
        read[size_t(it.value())] = 1;
        if (!readPart(it.value(), it.key())) return refuse();
    }
    for (int k = 0; k < sections.PartCount(section); ++k)
        if (!read[size_t(k)] && !readPart(k, 0)) return refuse();
    // A cabinet whose sender id names no sender of the file (none, or one
    // that cannot be read) would belong to no sender: it belongs to the one
    // it is stored under.
    QSet<QUuid> ids;
    // This must wait until all senders exist, since a cabinet may name a sender that comes later
    // in the file. Ids replaced by fresh ones are in the set under their new value.
    for (const CSender* s : built) ids.insert(s->GetId());
    for (CSender* s : built) {
        // All port slots are visited, not just those within the sender's port count.
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
            CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
            for (int t = 0; t < tiles->GetCount(); ++t)
                if (!ids.contains(tiles->GetTile(t)->GetSenderId()))
                    tiles->GetTile(t)->SetSenderId(s->GetId());
        }
    }
    return true;
}

// Takes over the senders in built and empties that list, so the pointers have one owner
// afterwards. The senders the project held before are deleted.
void CProjectData::ApplySenders(QList<CSender*>& built, int count) {
    // The selected index is read before the deletion, while the old list still exists.
    const int current = GetCurSenderIndex();
    DeleteAllSender();
    for (CSender* s : built) m_senders.append(s);
    built.clear();
    // The selection is kept by position. With a count of 5, three senders built and index 4
    // selected, want stays 4 but lies past the list, so the first sender is selected; with index 2
    // the third one is.
    const int want = current >= 0 && current < count ? current : 0;
    // A gap in the file can leave fewer senders than the count.
    if (!m_senders.isEmpty()) SetCurrentSender(want < m_senders.size() ? want : 0);
}

void CProjectData::WritePort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent) {
    if (!port || !parent) return;
    QDomElement e = AddChild(doc, *parent, name);
    CXmlDocumentWriter::SetAttribute(e, "SenderGuid", IdBare(port->m_senderId));
    CXmlDocumentWriter::SetAttribute(e, "PortIndex", Num(port->m_portIndex));
    CXmlDocumentWriter::SetAttribute(e, "IsBackupDest", Flag(port->m_bBackupDest));
    CXmlDocumentWriter::SetAttribute(e, "bkSenderId", IdText(port->m_backupSrcSenderId));
    CXmlDocumentWriter::SetAttribute(e, "BkPortIndex", Num(port->m_backupSrcPortIndex));
    CXmlDocumentWriter::SetAttribute(e, "BkSenderIP", QString::number(port->m_backupSrcIP));
    CXmlDocumentWriter::SetAttribute(e, "IsVisable", Flag(port->m_bVisible));
    CXmlDocumentWriter::SetAttribute(e, "Lock", Flag(port->IsFlagLock()));
    CXmlDocumentWriter::SetAttribute(e, "PortColor",
                                     CConstantData::GetColortoQString(port->m_portColor));
    // Cabinets and groups go in before the flush below, because the element must be complete when
    // it leaves the tree.
    WriteTileSet(doc, QString(), port->m_portProject.GetTileSet(), &e);
    WriteTileGroupSet(doc, QString(), port->m_portProject.GetTileGroupSet(), &e);
    // A project's cabinets are most of its text: each port leaves the tree
    // as soon as it is complete.
    if (m_xmlStream) m_xmlStream->Flush(e);
    if (m_portWritten) m_portWritten();
}

// Reads one port element into an existing port. False with an empty refusal means there was
// nothing to read; false with a text means that the cabinets were refused. In that second case the
// colour is already set, but the sender id, visibility and lock are not.
bool CProjectData::ReadPort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent,
                            QUuid senderId, int portIndex, bool keepColour, QString* refusal,
                            bool fileLines) {
    if (!port || !parent || parent->isNull()) return false;
    QDomElement e = Child(*parent, name);
    if (e.isNull()) return false;
    const bool visible = AttrNonZero(e, "IsVisable");
    const bool lock = AttrNonZero(e, "Lock");
    const bool backup = AttrNonZero(e, "IsBackupDest");
    QColor colour = CConstantData::GetColorFromQString(e.attribute("PortColor"));
    // With keepColour the colour in the file gives way to that of the port at the same index in
    // the current sender. If there is no such port, the file's colour is used after all.
    if (keepColour) {
        CSender* cur = GetCurrentSender();
        if (cur && cur->GetPort(portIndex)) colour = cur->GetPort(portIndex)->m_portColor;
    }
    port->SetPortColor(colour);
    // A backup port takes just the reference to its source, by sender id and by address, both with
    // the same port index. Its cabinet and group elements are not read.
    if (backup) {
        port->SetBeBackupDest(AttrId(e, "bkSenderId"), AttrInt(e, "BkPortIndex"));
        port->SetBeBackupDestIP(AttrUInt(e, "BkSenderIP"), AttrInt(e, "BkPortIndex"));
    } else {
        port->m_bBackupDest = false;
        QString why;
        ReadTileSet(doc, QString(), port->m_portProject.GetTileSet(), &e, senderId, portIndex, &why,
                    fileLines);
        // The text decides, not the return value of ReadTileSet: a port without a cabinet layout
        // also returns false there, but is accepted here.
        if (!why.isEmpty()) {
            if (refusal) *refusal = why;
            return false;
        }
        // The cabinets must already be in the set, since each group read gets a fresh id and the
        // cabinets holding its stored id are changed to match.
        ReadTileGroupSet(doc, QString(), port->m_portProject.GetTileSet(),
                         port->m_portProject.GetTileGroupSet(), &e);
    }
    port->SetSenderIdAndPortIndex(senderId, portIndex);
    port->SetVisible(visible);
    port->SetFlagLock(lock);
    return true;
}

void CProjectData::WriteTileSet(QDomDocument& doc, QString, CTileSet* tiles, QDomElement* port) {
    if (!tiles || !port) return;
    QDomElement e = AddChild(doc, *port, "TitleLayout");
    CXmlDocumentWriter::SetAttribute(e, "TileCount", Num(tiles->GetCount()));
    // The element numbers follow the order in the set, while the position in the cable chain is
    // stored separately as index; the two can differ.
    for (int n = 0; n < tiles->GetCount(); ++n) {
        const CTile* t = tiles->GetTile(n);
        QDomElement c = AddChild(doc, e, QString("Tile_%1").arg(n + 1));
        CXmlDocumentWriter::SetAttribute(c, "SenderId", IdBare(t->GetSenderId()));
        CXmlDocumentWriter::SetAttribute(c, "PortIndex", Num(t->GetPortIndex()));
        CXmlDocumentWriter::SetAttribute(c, "index", Num(t->GetConnectionIndex()));
        CXmlDocumentWriter::SetAttribute(c, "FirstRcvIndex", Num(t->GetBeginRcvCnnt()));
        CXmlDocumentWriter::SetAttribute(c, "Type", t->GetType().ToString());
        CXmlDocumentWriter::SetAttribute(c, "GroupId", IdText(t->GetGroupId()));
        CXmlDocumentWriter::SetAttribute(c, "X", Num(t->GetX()));
        CXmlDocumentWriter::SetAttribute(c, "Y", Num(t->GetY()));
        CXmlDocumentWriter::SetAttribute(c, "Width", Num(t->GetWidth()));
        CXmlDocumentWriter::SetAttribute(c, "Height", Num(t->GetHeight()));
        CXmlDocumentWriter::SetAttribute(c, "IsMultiCabinet", Flag(t->IsMultiRcvTile()));
        CXmlDocumentWriter::SetAttribute(c, "IsMultiFixed", Flag(t->IsMultiFixedLine()));
        CXmlDocumentWriter::SetAttribute(c, "MultiRcvSizeX", Num(t->GetMultiRcvsSize().width()));
        CXmlDocumentWriter::SetAttribute(c, "MultiRcvSizeY", Num(t->GetMultiRcvsSize().height()));
        CXmlDocumentWriter::SetAttribute(c, "MultiOrdered", Flag(t->IsMultiRcvsOrdered()));
        // These attributes count from 0, unlike the numbered elements, and the reader uses the
        // same range.
        for (int i = 0; i < TILE_MAX_RCVS; ++i)
            CXmlDocumentWriter::SetAttribute(c, QString("MultiLine_%1").arg(i),
                                             Num(t->GetMultiRcvsLine()[i]));
        WriteRotate(c, *t->GetTileRotateParam());
    }
}

namespace {
// A cabinet's place or size as the file gives it: false for a negative size.
// Text that is no whole number reads as 0, as every other number does; beyond
// the canvas or the largest cabinet it is taken at the limit (the setters put
// it right).
bool CabinetValue(const QDomElement& c, const QString& name, bool size, int& value,
                  QString& refusal) {
    const QString text = c.attribute(name).trimmed();
    // An absent value reads as 0, as every other number does.
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    // The cases are: "12.5" or "abc" gives 0; "99999999999" fits 64 bits and is cut to 2147483647;
    // a minus sign followed by thirty digits does not fit, matches the digit pattern and becomes
    // INT_MIN.
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Past what a 64-bit number holds, digits still mean a large value.
    static const QRegularExpression kDigits("^[+-]?[0-9]+$");
    if (!ok && kDigits.match(text).hasMatch())
        value = text.startsWith('-') ? INT_MIN : INT_MAX;
    else
        value = ok ? int(qBound<qlonglong>(INT_MIN, v, INT_MAX)) : 0;
    // Only a size can be refused. A place such as "-5" is returned unchanged, and a size too
    // negative for 64 bits is refused as well, since it became INT_MIN above.
    if (!(size && value < 0)) return true;
    // Both values are put in by one arg call, so a percent sign in the file's text is not taken
    // for a place marker.
    refusal = QCoreApplication::translate("QObject", "箱体的值%1=“%2”无效。").arg(name, text);
    return false;
}
}  // namespace

// Replaces the cabinets of a port. If the port or its layout element is missing, the set stays as
// it was. A refused count leaves it untouched too, while a refused cabinet leaves it empty.
bool CProjectData::ReadTileSet(QDomDocument&, QString, CTileSet* tiles, QDomElement* port,
                               QUuid senderId, int portIndex, QString* refusal, bool fileLines) {
    if (!tiles || !port || port->isNull()) return false;
    const QDomElement e = Child(*port, "TitleLayout");
    if (e.isNull()) return false;
    // A count that is no number read as 0 and the port's cabinets were
    // dropped without a word: with cabinets present it is refused.
    const QString countText = e.attribute("TileCount").trimmed();
    bool countOk = false;
    const int count = countText.toInt(&countOk);
    // A bad or negative count with no Tile_ element below it is accepted as an empty layout,
    // because no cabinet is lost by that.
    if (!countOk || count < 0) {
        bool hasTiles = false;
        for (QDomNode n = e.firstChild(); !n.isNull() && !hasTiles; n = n.nextSibling())
            hasTiles = n.isElement() && n.nodeName().startsWith("Tile_");
        if (hasTiles) {
            // The element's line number goes into the message only when fileLines is set;
            // otherwise 0 is passed.
            if (refusal)
                *refusal = CXmlDocumentReader::Message(
                    QCoreApplication::translate("QObject", "箱体数TileCount=“%1”无效。")
                        .arg(countText),
                    fileLines ? e.lineNumber() : 0);
            return false;
        }
    }
    tiles->DeleteAllTiles();
    for (const QDomElement& c : NumberedChildren(e, "Tile_", count)) {
        int x = 0, y = 0, width = 0, height = 0;
        QString why;
        // The values are checked before the cabinet is created, so a refusal has no loose object
        // to delete. The checks stop at the first bad value, so why names the width before the
        // height.
        if (!CabinetValue(c, "Width", true, width, why) ||
            !CabinetValue(c, "Height", true, height, why) || !CabinetValue(c, "X", false, x, why) ||
            !CabinetValue(c, "Y", false, y, why)) {
            // Cabinets read earlier in this loop are removed as well: a port is read completely or
            // ends up with none.
            tiles->DeleteAllTiles();
            if (refusal) *refusal = why;
            return false;
        }
        CTile* t = new CTile;
        t->SetType(AttrMd5(c, "Type"));
        t->SetGroupId(AttrId(c, "GroupId"));
        // The size first: a place past the canvas is taken back by it.
        t->SetWidth(width);
        t->SetHeight(height);
        t->SetX(x);
        t->SetY(y);
        SRotateParam r = ReadRotate(c);
        *t->GetTileRotateParam() = r;
        // A null senderId leaves the cabinet without a sender; otherwise the id stored in the file
        // is used, not the one passed in. The port index works the other way: the argument wins
        // unless it is -1, which means to use the stored one.
        t->SetSenderId(senderId.isNull() ? QUuid() : AttrId(c, "SenderId"));
        t->SetPortIndex(portIndex == -1 ? AttrInt(c, "PortIndex") : portIndex);
        const int multi = AttrInt(c, "IsMultiCabinet");
        const int fixed = AttrInt(c, "IsMultiFixed");
        const int ordered = AttrInt(c, "MultiOrdered");
        const int sx = AttrInt(c, "MultiRcvSizeX");
        const int sy = AttrInt(c, "MultiRcvSizeY");
        // Negative values leave what the new cabinet was created with, and the size is set only if
        // both sides are positive.
        if (multi >= 0) t->SetBeMultiRcvsTile(multi != 0);
        if (fixed >= 0) t->SetBeMultiFixedLine(fixed != 0);
        if (sx > 0 && sy > 0) t->SetMultiRcvsSize(QSize(sx, sy));
        if (ordered >= 0) t->SetMultiRcvsOrdered(ordered != 0);
        // Each entry is cut to its low byte, so 300 becomes 44 and -1 becomes 255.
        unsigned char line[TILE_MAX_RCVS];
        for (int i = 0; i < TILE_MAX_RCVS; ++i)
            line[i] = static_cast<unsigned char>(AttrInt(c, QString("MultiLine_%1").arg(i)) & 0xFF);
        t->SetMultiRcvsLine(line);
        t->SetSelected(true, enLayoutDesignDlg, -1);
        // The set holds just the cabinets added before this one, as this one joins it on the next
        // line. That is why the numbering is repeated after the loop.
        t->SetConnectionIndex(AttrInt(c, "index"), tiles);
        tiles->AddTile(t);
    }
    // A tile stored before its predecessor in the chain found no first-card
    // number above; numbering again in chain order gives every tile its own.
    CTileSet chain;
    // The second pass sets the same connection index again, this time against the full set, so the
    // index stays and just the numbering that depends on it is worked out anew.
    tiles->GetTileSetNumberedNormalization(chain);
    for (int i = 0; i < chain.GetCount(); ++i)
        chain.GetTile(i)->SetConnectionIndex(chain.GetTile(i)->GetConnectionIndex(), tiles);
    return true;
}

void CProjectData::WriteTileGroupSet(QDomDocument& doc, QString, CTileGroupSet* groups,
                                     QDomElement* port) {
    if (!groups || !port) return;
    QDomElement e = AddChild(doc, *port, "TitleGroupLayout");
    WriteSubTileGroup(doc, "TileGroup", groups, &e);
}

// Writes one level of groups and calls itself for the level below, ending where a group has no
// subgroups and gets a GroupCount of 0. Names carry the whole path: the first subgroup of the
// second group is TileGroup_2_1, and the reader builds the same names.
void CProjectData::WriteSubTileGroup(QDomDocument& doc, QString name, CTileGroupSet* groups,
                                     QDomElement* parent) {
    CXmlDocumentWriter::SetAttribute(*parent, "GroupCount", Num(groups->GetDirectCount()));
    for (int k = 0; k < groups->GetDirectCount(); ++k) {
        CTileGroup* g = groups->GetDirectGroupByDirIndex(k);
        const QString childName = name + "_" + QString::number(k + 1);
        QDomElement c = AddChild(doc, *parent, childName);
        CXmlDocumentWriter::SetAttribute(c, "GroupId", IdText(g->GetID()));
        WriteRotate(c, *g->GetRotateParam());
        WriteSubTileGroup(doc, childName, g->GetSubGroupSet(), &c);
    }
}

bool CProjectData::ReadTileGroupSet(QDomDocument& doc, QString prefix, CTileSet* tiles,
                                    CTileGroupSet* groups, QDomElement* port) {
    if (!port || port->isNull()) return false;
    const QDomElement e = Child(*port, "TitleGroupLayout");
    if (e.isNull() || !groups) return false;
    const int count = AttrInt(e, "GroupCount");
    // Old groups are deleted only once the layout element is found; without it they stay.
    groups->DeleteAll();
    const QMap<int, QDomElement> present = NumberedChildren(e, prefix + "TileGroup_", count);
    int missing = 0;
    for (int k = 1; k <= count; ++k) {
        // The loop variable itself is moved forward here, so a long gap is skipped in one step,
        // and 0 ends the loop.
        k = GroupNumber(present, k, missing);
        if (k == 0) break;
        const QString name = prefix + QString("TileGroup_%1").arg(k);
        // For a missing number this is a null element. ReadSubTileGroup returns at once for it,
        // and the group is added without stored values.
        QDomElement c = present.value(k);
        CTileGroup* g = new CTileGroup;
        g->SetSelected(enLayoutDesignDlg, true);
        ReadSubTileGroup(doc, name, &c, g, tiles);
        g->SetSelected(enLayoutDesignDlg, true);
        g->GetSubGroupSet()->CancelAllSelect(enLayoutDesignDlg);
        // An added group belongs to the set. A refused one is still owned here, so its subgroups
        // are deleted first and then the group itself.
        if (!groups->AddGroup(g, false)) {
            g->GetSubGroupSet()->DeleteAll();
            delete g;
        }
    }
    return true;
}

// Fills one group from its element and then its subgroups, depth first. The result tells whether
// the element states any subgroups, not whether reading succeeded; both callers here ignore it.
bool CProjectData::ReadSubTileGroup(QDomDocument& doc, QString name, QDomElement* element,
                                    CTileGroup* group, CTileSet* tiles) {
    if (!element || element->isNull() || !group) return false;
    const QUuid stored = AttrId(*element, "GroupId");
    SRotateParam r = ReadRotate(*element);
    // Groups get a new id on each reading, so reading the same element twice gives two separate
    // groups instead of two with one id.
    const QUuid fresh = QUuid::createUuid();
    group->SetID(fresh);
    // Cabinets in no group hold a null id. Without the check for null, a group with no readable id
    // would match them all and draw them in.
    if (tiles && !stored.isNull()) {
        for (int i = 0; i < tiles->GetCount(); ++i) {
            CTile* t = tiles->GetTile(i);
            if (t->GetGroupId() == stored) t->SetGroupId(fresh);
        }
    }
    group->SetRotateParam(&r);
    const int count = AttrInt(*element, "GroupCount");
    const QMap<int, QDomElement> present = NumberedChildren(*element, name + "_", count);
    // Every level has its own counter, so gaps in one group do not use up the allowance of
    // another.
    int missing = 0;
    for (int h = 1; h <= count; ++h) {
        h = GroupNumber(present, h, missing);
        if (h == 0) break;
        const QString childName = name + "_" + QString::number(h);
        QDomElement c = present.value(h);
        CTileGroup* sub = new CTileGroup;
        ReadSubTileGroup(doc, childName, &c, sub, tiles);
        if (group->GetSubGroupSet()->AddGroup(sub, false)) {
            // The parent's id is the fresh one set above, so that must happen before the subgroups
            // are read. The link is made only for a subgroup that the set accepted.
            sub->SetParentGroupID(group->GetID());
        } else {
            sub->GetSubGroupSet()->DeleteAll();
            delete sub;
        }
    }
    return count > 0;
}
