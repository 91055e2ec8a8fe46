// Processor parameter files (".vp"): a header of value elements under the
// root "DeviceParams" and one "Processor_%1" record per prepared processor;
// also the colour-grading and multiplication sections the sender file shares.
#include <QCoreApplication>

#include <algorithm>
#include <set>
#include <vector>

#include "CustomMessageBox.h"
#include "FenxData.h"
#include "ParamFileSections.h"
#include "ParamFileText.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "XmlDocumentWriter.h"

using namespace paramtext;

namespace {

// Failure result of the save and load helpers here. Callers such as WriteSingleProcessorParam test
// a result against 0, so another non-zero value, like the 1 some loaders return, counts as failure
// just the same.
const uint32_t kFail = 0x80000008u;
// A board list longer than this is taken as a damaged file.
const int kMaxBoards = 1024;

// Shows a message with a lone Ok button and no parent window. It returns nothing, so a caller that
// refuses an import has to return its own failure code after the call.
void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}

// Creates an element and hangs it into the tree before returning it. A QDomElement is a handle to
// a shared node, so children added to the returned copy later appear in the document. An early
// return in a caller therefore leaves the element in place with whatever it holds by then.
QDomElement Container(QDomDocument& doc, QDomElement& parent, const QString& name) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    return e;
}

// The value of an octal text as a signed 32-bit number.
int OctOf(const QDomElement& e, const QString& name) {
    // The cast brings negative coordinates back. An X of -1 is saved as uint32_t(-1), which is
    // 37777777777 in octal; read as unsigned that is 0xFFFFFFFF, and as int it is -1 again.
    return int(CProjectData::GetIntFromOctString(Child(e, name).text()));
}

// Element names of the curve channels, indexed by file position and used together with
// kCurveChannel. File position 3, "Luminance", belongs to curves[0] of the record, and position 0,
// "Red", to curves[1]. Reordering one array without the other would swap the curves on both save
// and load.
const char* const kPrimaryName[4] = {"Red", "Green", "Blue", "Luminance"};
// The curve channels in file order (red, green, blue, luminance) as the
// record keeps them (luminance first).
const int kCurveChannel[4] = {1, 2, 3, 0};

}  // namespace

// setAttribute replaces an attribute of the same name, so a second call with that name overwrites
// the value rather than adding another one.
void CProjectData::InsertNodeAttribute(QDomElement& element, QString name, QString value) {
    element.setAttribute(name, value);
}

// Finds a direct child by its text, not by its tag name. An element's text() joins the text of
// everything below it, so a child with nested elements is compared by their combined text. The
// first match wins, and on failure node is null because it is cleared before the search starts.
bool CProjectData::GetSubNode(QDomElement* parent, QString text, QDomNode& node) {
    node = QDomNode();
    if (!parent) return false;
    for (QDomNode c = parent->firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (c.toElement().text() == text) {
            node = c;
            return true;
        }
    }
    return false;
}

// Gives the name prefix for the four colours of the exact-colour section, for example 3 gives
// "ColorWrite". Saver and loader both build their element names from it, so changing a name here
// makes existing files unreadable for that colour. An index outside 0 to 3 gives a null string.
QString CProjectData::GetColorStr(int colour) {
    static const char* const names[4] = {"ColorRed", "ColorGreen", "ColorBlue", "ColorWrite"};
    return colour >= 0 && colour < 4 ? QString(names[colour]) : QString();
}

// Builds the whole document in memory, header values first and then one record per processor, and
// writes the file in a single step at the end. A null id stands for all prepared processors; any
// other id limits the export to that one.
bool CProjectData::ExportMutiProcessorParam(QString path, QUuid id) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("DeviceParams");
    doc.appendChild(root);
    SImpExpPrepareInfo prepared;
    GetRuntimeData()->GetImpExpPrepareInfo(prepared);
    InsertChildNode(doc, root, "ParamFileMainVersion", "0");
    InsertChildNode(doc, root, "DeviceReserveFlag", "0");
    // Marks the newer layout. ImportMutiProcessorParam compares this value with 1 and hands a
    // document with any other value to the older-layout reader, so it must stay 1 as long as the
    // records are written this way.
    InsertChildNode(doc, root, "CheckValue", "1");
    InsertChildNode(doc, root, "bSpecifyIP", Flag(prepared.bSpecifyIP));
    // With a null id and three prepared indexes the count is 3; with a given id it is 1 whatever
    // the number prepared. The import refuses a count below 1.
    InsertChildNode(doc, root, "ProcessorCount",
                    id.isNull() ? Int(int(prepared.onlineIndex.size())) : QString("1"));
    // The lambda fills one record element for one sender. It captures doc by reference, so it must
    // not be kept beyond this call.
    ExportPrepared(doc, root, prepared.onlineIndex, id, [this, &doc](QDomElement& p, CSender* s) {
        WriteSingleProcessorParam(doc, &p, s);
    });
    // The result speaks for the saving of the file. WriteSingleProcessorParam returns nothing, so
    // a record that ended early does not change it.
    return SaveDocumentFile(doc, path);
}

// Reads the file once, picks the layout by CheckValue, then checks the IP mode and the processor
// count before a sender is touched. Failures up to that point need no rollback. From there the
// guard collects the changed senders, and a failing record undoes the import as a whole.
bool CProjectData::ImportMutiProcessorParam(QString path, QUuid id) {
    QDomDocument doc;
    if (!LoadDocumentFile(path, doc)) return false;
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return false;
    SImpExpPrepareInfo prepared;
    GetRuntimeData()->GetImpExpPrepareInfo(prepared);
    std::vector<int> targets = prepared.onlineIndex;
    // A given id replaces the prepared list by one single target. With a null id the prepared
    // online indexes stay as the targets.
    if (!id.isNull()) targets.assign(1, GetScIndexByID(id));
    // The older layout is read from the same document: a second parse would
    // hold two of it at once.
    if (IntOf(root, "CheckValue") != 1) return ImportProcessorParam(doc, id);
    // The IP mode of the file and of the prepared import must agree in both directions: a file
    // written with bSpecifyIP set is refused when the import is prepared without it, and the other
    // way round. The file value is turned into a bool first, so any non-zero number counts as set.
    if ((IntOf(root, "bSpecifyIP") != 0) != prepared.bSpecifyIP) {
        Inform(QCoreApplication::translate("QObject", "不可导入，无法匹配对应IP的主控参数。"));
        return false;
    }
    const int count = IntOf(root, "ProcessorCount");
    if (count < 1) return false;
    // A failed processor puts back every processor the import had changed.
    CImportGuard guard;
    const bool ok = ImportPrepared(root, count, prepared.bSpecifyIP, targets, false,
                                   [this, &doc, &guard](QDomElement& e, CSender* s) {
                                       // The sender has to be noted before the read begins.
                                       // ReadSingleProcessorParam sets the net IP before it checks
                                       // the basic section, so even a refused record may already
                                       // have changed the sender.
                                       guard.Note(s);
                                       return ReadSingleProcessorParam(doc, &e, s);
                                   });
    if (!ok) guard.Rollback();
    return ok;
}

// Checks the target before the file is opened, so an unknown id fails without parsing anything.
// The document then goes straight to the older-layout reader, without a look at CheckValue.
bool CProjectData::ImportProcessorParam(QString path, QUuid id) {
    if (id.isNull() || !GetSender(GetScIndexByID(id))) return false;
    QDomDocument doc;
    if (!LoadDocumentFile(path, doc)) return false;
    return ImportProcessorParam(doc, id);
}

// Reads the older layout, in which the sections hang directly under the root and there is no
// record per processor. It therefore needs exactly one target, and a null id fails, including when
// ImportMutiProcessorParam passes one on for an old file.
bool CProjectData::ImportProcessorParam(QDomDocument& doc, QUuid id) {
    CSender* sender = id.isNull() ? nullptr : GetSender(GetScIndexByID(id));
    if (!sender) return false;
    QDomElement root = doc.documentElement();
    if (root.isNull()) return false;
    // Taken before the loop because the sections are applied as they are met. The type check sits
    // in basicInfoParamsXmlRoot, and if that section follows others, their values are already in
    // the sender when it fails.
    CImportGuard guard;
    guard.Note(sender);
    // Walks the sections in document order and ignores unknown tags. Apart from the basic section,
    // the loaders' results are not looked at, so a section that cannot be read does not stop the
    // ones after it.
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        if (tag == "basicInfoParamsXmlRoot") {
            // another type: what was read before it is put back too
            if (LoadBasicInfoParam(doc, &c, sender) != 0) {
                guard.Rollback();
                return false;
            }
        } else if (tag == "OutputParamsXmlRoot") {
            LoadOutputParam(doc, &c, sender);
        } else if (tag == "groupParamRoot") {
            // The count has to come before the group elements.
            int groups = 0;
            // Group elements met while groups is still 0 are skipped, which is why the saver
            // writes the count as the first child.
            for (QDomElement g = c.firstChildElement(); !g.isNull(); g = g.nextSiblingElement()) {
                if (g.tagName() == "groupParamGroupVaildCount") {
                    groups = g.text().toInt();
                    continue;
                }
                const QString prefix = "groupParamRootBase";
                if (groups <= 0 || !g.tagName().startsWith(prefix)) continue;
                bool ok = false;
                // The number in the tag counts from 1 and the group index from 0, so
                // "groupParamRootBase1" gives j = 0. With a count of 1, "groupParamRootBase2"
                // gives j = 1 and is left out. Rebuilding the name from j refuses other spellings:
                // "groupParamRootBase01" also parses to 0 but does not equal the rebuilt tag.
                const int j = g.tagName().midRef(prefix.size()).toInt(&ok) - 1;
                if (ok && j >= 0 && j < groups && g.tagName() == prefix + QString::number(j + 1))
                    LoadOneGroupParam(doc, &g, j, sender);
            }
        } else if (tag == "inputParamXmlRoot") {
            LoadInputParam(doc, &c, sender);
        } else if (tag == "DeviceSetParamsXmlRoot") {
            LoadDeviceSetParam(doc, &c, sender);
        } else if (tag == "DeviceOtherParamsXmlRoot") {
            // Each element of this name is applied in turn, so with repeated ones the last value
            // is the one set last.
            for (QDomElement v = c.firstChildElement("DeviceOtherParamVideoAbnormalColseOut");
                 !v.isNull(); v = v.nextSiblingElement("DeviceOtherParamVideoAbnormalColseOut"))
                sender->SetSignalAbnormal(v.text().toInt() != 0);
        }
    }
    return true;
}

// Writes one processor record in the section names that ReadSingleProcessorParam looks up.
// Optional sections are left out when the processor lacks the support flag, and the reader goes by
// the presence of a section, not by the flags. Output, input and device-set sections are
// different: if one cannot be saved, the record ends there.
void CProjectData::WriteSingleProcessorParam(QDomDocument& doc, QDomElement* element,
                                             CSender* sender) {
    if (!element || !sender) return;
    QDomElement& P = *element;
    CSender& s = *sender;
    SSupportOptionsInfo sup;
    s.GetProcessorSupportInfo(sup);
    // Points into sup, so sup must outlive each use of f, including the call to WriteAdvancedParam
    // at the end.
    const bool* f = sup.flags;
    InsertChildNode(doc, P, "DeviceGuid", s.GetId().toString());
    InsertChildNode(doc, P, "NetIP", Oct(s.GetNetSenderIP()));
    // ReadSingleProcessorParam compares this value with the target's processor type before it
    // changes anything, so a record without it is refused.
    InsertChildNode(doc, P, "SenderType", Int(s.GetProcessorType()));
    InsertChildNode(doc, P, "DeviceClass", Int(s.GetDeviceClass()));
    QDomElement basic = Container(doc, P, "basicInfoParamsXmlRoot");
    SaveBasicInfoParam(doc, sender, &basic);
    QDomElement output = Container(doc, P, "OutputParamsXmlRoot");
    // The section element is already in the tree when its saver fails, so it stays there, possibly
    // empty, and the sections after it are not written.
    if (SaveOutputParam(doc, sender, &output) != 0) return;
    QDomElement groups = Container(doc, P, "groupParamRoot");
    // One group is written: index 0 under the number 1. The count goes in front of it because the
    // older-layout reader takes a group only after it has seen the count.
    InsertChildNode(doc, groups, "groupParamGroupVaildCount", "1");
    QDomElement group = Container(doc, groups, "groupParamRootBase1");
    SaveOneGroupParam(doc, &group, 0, sender);
    QDomElement input = Container(doc, P, "inputParamXmlRoot");
    // A processor without input videos makes SaveInputParam fail. Its record then ends with an
    // empty inputParamXmlRoot and holds no device-set, colour, 3D or advanced section.
    if (SaveInputParam(doc, &input, sender) != 0) return;
    QDomElement deviceSet = Container(doc, P, "DeviceSetParamsXmlRoot");
    if (SaveDeviceSetParam(doc, &deviceSet, sender) != 0) return;
    if (f[eSupSignalAbnormal]) {
        QDomElement other = Container(doc, P, "DeviceOtherParamsXmlRoot");
        InsertChildNode(doc, other, "DeviceOtherParamVideoAbnormalColseOut",
                        Flag(s.IsSignalAbnormal()));
    }
    if (f[eSupInputAudio]) WriteAudioParam(doc, P, s);
    // The last argument selects the per-input form, with a source index and an enable switch on
    // each board. The reader passes true as well; the two must agree, since the other form keeps a
    // single switch in the section root.
    if (f[eSupColorCube]) SaveColorCubeParam(doc, &P, sender, true);
    if (f[eSupColorCurve]) SaveColorCurveParam(doc, &P, sender, true);
    if (f[eSupFrameRemapping]) SaveMultiParam(doc, &P, sender);
    if (f[eSupNew3D]) Save3DParam(doc, &P, sender);
    QDomElement other = Container(doc, P, "OtherParam");
    QDomElement adv = Container(doc, other, "AdvancedParam");
    WriteAdvancedParam(doc, adv, s, f, true);
}

// Applies one record to one sender and returns 0 on success. The processor type is checked first,
// then sections are applied in a fixed order by name, whatever their order in the file. An absent
// optional section leaves the sender's own settings alone. The document is passed by value, but a
// QDomDocument copy shares the same tree.
uint32_t CProjectData::ReadSingleProcessorParam(QDomDocument doc, QDomElement* element,
                                                CSender* sender) {
    if (!element || !sender) return 1;
    const QDomElement& P = *element;
    CSender& s = *sender;
    // A missing type and a differing type give two different codes. Both returns come before the
    // first change to the sender.
    if (Child(P, "SenderType").isNull()) return 0xE0830013u;
    if (IntOf(P, "SenderType") != s.GetProcessorType()) return 0xE0830003u;
    // The first change to the sender. A failure after this line leaves it altered, so the caller
    // needs a rollback at hand, as ImportMutiProcessorParam has with its guard.
    s.SetNetSenderIP(GetIntFromOctString(Child(P, "NetIP").text()));
    QDomElement basic = Child(P, "basicInfoParamsXmlRoot");
    // The check has told the user; the import must fail, not go on as read.
    if (!basic.isNull() && LoadBasicInfoParam(doc, &basic, sender) != 0) return kFail;
    QDomElement output = Child(P, "OutputParamsXmlRoot");
    if (!output.isNull()) LoadOutputParam(doc, &output, sender);
    const QDomElement groups = Child(P, "groupParamRoot");
    if (!groups.isNull()) {
        const int g = IntOf(groups, "groupParamGroupVaildCount");
        // The keys are the numbers in the element names, counted from 1 here, hence the key() - 1
        // in the loop: "groupParamRootBase1" is loaded as group 0.
        const QMap<int, QDomElement> found = Numbered(groups, "groupParamRootBase", g);
        for (auto it = found.begin(); it != found.end(); ++it) {
            // A local copy is needed because the map is const while the loader takes a non-const
            // pointer. The copy is a handle to the same node.
            QDomElement e = it.value();
            LoadOneGroupParam(doc, &e, it.key() - 1, sender);
        }
    }
    QDomElement input = Child(P, "inputParamXmlRoot");
    if (!input.isNull()) LoadInputParam(doc, &input, sender);
    QDomElement deviceSet = Child(P, "DeviceSetParamsXmlRoot");
    if (!deviceSet.isNull()) LoadDeviceSetParam(doc, &deviceSet, sender);
    const QDomElement other = Child(P, "DeviceOtherParamsXmlRoot");
    if (!other.isNull())
        s.SetSignalAbnormal(SwitchOf(other, "DeviceOtherParamVideoAbnormalColseOut"));
    // A file written without the input-audio flag holds no audio: the
    // processor's own source and volumes stay, never read back as 0.
    if (!Child(P, "InputAudioParam").isNull() || !Child(P, "InputAudioParamV").isNull() ||
        !Child(P, "AudioVolumeParam").isNull())
        ReadAudioParam(P, s);
    // Each of the following sections is looked up and applied by itself. A file from a processor
    // without such a feature has no element for it, and the target then keeps its current state.
    QDomElement cube = Child(P, "ColorCubeParamRoot");
    if (!cube.isNull()) LoadColorCubeParam(doc, cube, sender, true);
    QDomElement curve = Child(P, "ColorCurveParamRoot");
    if (!curve.isNull()) LoadColorCurveParam(doc, curve, sender, true);
    QDomElement multi = Child(P, "DeviceSetParamsMultiRoot");
    if (!multi.isNull()) LoadMultiParam(doc, multi, sender);
    QDomElement d3 = Child(P, "Set3DParam");
    if (!d3.isNull()) Load3DParam(doc, d3, sender);
    const QDomElement adv = Child(Child(P, "OtherParam"), "AdvancedParam");
    if (!adv.isNull()) ReadAdvancedParam(adv, s, true);
    return 0;
}

// Writes the device type that LoadBasicInfoParam later compares. The device class is stored beside
// it but takes no part in that check.
uint32_t CProjectData::SaveBasicInfoParam(QDomDocument& doc, CSender* sender,
                                          QDomElement* element) {
    if (!sender || !element) return kFail;
    InsertChildNode(doc, *element, "DeviceClass", Int(sender->GetDeviceClass()));
    InsertChildNode(doc, *element, "DeviceType", Int(sender->GetProcessorType()));
    return 0;
}

// Changes nothing in the sender; it is a check that the file fits the processor. A missing
// DeviceType and a differing one each show their own message and return kFail, and the callers
// abort the import on that result without a message of their own.
uint32_t CProjectData::LoadBasicInfoParam(QDomDocument& doc, QDomElement* element,
                                          CSender* sender) {
    Q_UNUSED(doc);
    if (!element || !sender) return kFail;
    if (Child(*element, "DeviceType").isNull()) {
        Inform(QCoreApplication::translate("QObject", "导入失败。"));
        return kFail;
    }
    if (IntOf(*element, "DeviceType") == sender->GetProcessorType()) return 0;
    Inform(QCoreApplication::translate("QObject", "导入失败，无法导入不同类型主控的参数。"));
    return kFail;
}

// Saves the port areas and, where the processor supports port brightness, the port groups. Areas
// and groups are both numbered from 0, unlike layers and split lines, which count from 1;
// LoadOutputParam relies on that.
uint32_t CProjectData::SaveOutputParam(QDomDocument& doc, CSender* sender, QDomElement* element) {
    if (!element || !sender) return kFail;
    QDomElement areas = Container(doc, *element, "OutNetPortParamXmlRoot");
    InsertChildNode(doc, areas, "OutNetPortAreaCount", Int(sender->GetPortCount()));
    for (int i = 0; i < sender->GetPortCount(); ++i) {
        const CPort* port = sender->GetPort(i);
        // The count is written before the loop. If a port is missing, the elements simply end
        // there, and the reader takes the ones it finds.
        if (!port) break;
        const QRect r = port->m_portArea;
        QDomElement a = Container(doc, areas, QString("OutNetPortAreaBase%1").arg(i));
        InsertChildNode(doc, a, "OutNetPortAreaX", Int(r.left()));
        InsertChildNode(doc, a, "OutNetPortAreaY", Int(r.top()));
        // QRect::right() is left + width - 1, so the 1 has to be added back: left 100 and right
        // 149 give a width of 50. The same goes for bottom() and the height.
        InsertChildNode(doc, a, "OutNetPortAreaWidth", Int(r.right() - r.left() + 1));
        InsertChildNode(doc, a, "OutNetPortAreaHeight", Int(r.bottom() - r.top() + 1));
    }
    SSupportOptionsInfo sup;
    sender->GetProcessorSupportInfo(sup);
    // No support for port brightness is not a failure. Returning anything but 0 here would make
    // WriteSingleProcessorParam end the record after this section.
    if (!sup.flags[eSupPortBrightness]) return 0;
    QDomElement pg = Container(doc, *element, "OutPortGroupAdjBrightParamXmlRoot");
    SPortGroupParam groups;
    sender->GetPortGroupInfo(groups);
    InsertChildNode(doc, pg, "OutPortGroupAdjBrightGroupEnable", Flag(groups.bEnable));
    InsertChildNode(doc, pg, "OutPortGroupAdjBrightGroupCount", Int(groups.validCount));
    // The element above carries validCount as it is, while the loop stays within the array of
    // PORT_GROUP_COUNT entries. The loader holds the count to the same limit.
    const int count = std::min(groups.validCount, PORT_GROUP_COUNT);
    for (int i = 0; i < count; ++i) {
        const SPortGroupEntry& g = groups.groups[i];
        QDomElement e = Container(doc, pg, QString("OutPortGroupAdjBrightGroupIndex%1").arg(i));
        // An empty name gets a default counted from 1, so the entry with element index 0 is saved
        // as "Group 1". After an import that default is the group's real name.
        const QString name = GroupNameText(g.name);
        InsertChildNode(doc, e, "OutPortGroupAdjBrightGroupName",
                        name.isEmpty() ? QString("Group %1").arg(i + 1) : name);
        // Passed through a signed 16-bit type here and in the loader, so that a negative
        // brightness keeps its sign: the bit pattern 0xFFFF is written as -1.
        InsertChildNode(doc, e, "OutPortGroupAdjBrightGroupBright", Int(int16_t(g.brightness)));
        InsertChildNode(doc, e, "OutPortGroupAdjBrightGroupPortFlag",
                        MaskText(g.portFlags, PORT_GROUP_MASK_BYTES));
    }
    return 0;
}

// Sets the port areas first and the port groups afterwards. A record from a processor without port
// groups returns kFail only after its areas have been applied, and the sender's groups stay as
// they were. Both callers in this file ignore the result.
uint32_t CProjectData::LoadOutputParam(QDomDocument& doc, QDomElement* element, CSender* sender) {
    Q_UNUSED(doc);
    if (!element || !sender) return kFail;
    const QDomElement areas = Child(*element, "OutNetPortParamXmlRoot");
    if (areas.isNull()) return kFail;
    // Held to the number of port slots because the keys found below are used directly as port
    // indexes, counted from 0.
    const int count = std::min(IntOf(areas, "OutNetPortAreaCount"), SENDER_PORT_SLOTS);
    const QMap<int, QDomElement> found = Numbered(areas, "OutNetPortAreaBase", count, 0);
    for (auto it = found.begin(); it != found.end(); ++it) {
        const QDomElement& a = it.value();
        sender->GetPort(it.key())->SetPortArea(
            RectOf(IntOf(a, "OutNetPortAreaX"), IntOf(a, "OutNetPortAreaY"),
                   IntOf(a, "OutNetPortAreaWidth"), IntOf(a, "OutNetPortAreaHeight")));
    }
    const QDomElement pg = Child(*element, "OutPortGroupAdjBrightParamXmlRoot");
    if (pg.isNull()) return kFail;
    SPortGroupParam groups;
    // Sets a brightness of 0 for entries the file does not describe. The record starts fresh
    // rather than from the sender's groups, so an import replaces all groups, including those past
    // the imported count.
    for (SPortGroupEntry& g : groups.groups) g.brightness = 0;
    groups.bEnable = SwitchOf(pg, "OutPortGroupAdjBrightGroupEnable");
    // The record holds 16 groups; a larger count is held to them.
    groups.validCount =
        std::clamp(IntOf(pg, "OutPortGroupAdjBrightGroupCount"), 0, PORT_GROUP_COUNT);
    for (int i = 0; i < groups.validCount; ++i) {
        const QDomElement e = Child(pg, QString("OutPortGroupAdjBrightGroupIndex%1").arg(i));
        // A gap in the numbering leaves this entry at its initial values and does not shift the
        // later ones.
        if (e.isNull()) continue;
        SPortGroupEntry& g = groups.groups[i];
        // The name is limited in UTF-8 bytes, not in characters, to fit PORT_GROUP_NAME_BYTES. A
        // name of three-byte characters therefore holds about a third as many of them as one in
        // plain ASCII.
        g.name = QString::fromUtf8(
            Utf8Cut(Child(e, "OutPortGroupAdjBrightGroupName").text(), PORT_GROUP_NAME_BYTES));
        g.brightness = int16_t(IntOf(e, "OutPortGroupAdjBrightGroupBright"));
        // simplified() turns line breaks and runs of blanks into single spaces, so a mask that was
        // re-indented by hand still splits into its byte pieces.
        const QStringList pieces = Child(e, "OutPortGroupAdjBrightGroupPortFlag")
                                       .text()
                                       .simplified()
                                       .split(' ', Qt::SkipEmptyParts);
        // Each piece is one byte in hex: "01 FF" sets portFlags[0] to 1 and portFlags[1] to 255.
        // Pieces beyond the mask size are dropped, bytes without a piece keep their initial value,
        // and a piece that is no hex number gives 0.
        for (int k = 0; k < pieces.size() && k < PORT_GROUP_MASK_BYTES; ++k)
            g.portFlags[k] = uint8_t(pieces[k].toInt(nullptr, 16));
    }
    sender->SetPortGroupInfo(groups);
    return 0;
}

// Writes the canvas, the layers and the optional picture sections of one group. The section names
// end in the group number counted from 1, so group 0 writes "outputSpliceInfoParamRoot1". The
// result is 1 once everything is written and kFail for a null argument, so do not test it against
// 0.
uint32_t CProjectData::SaveOneGroupParam(QDomDocument& doc, QDomElement* element, int group,
                                         CSender* sender) {
    if (!element || !sender) return kFail;
    CSender& s = *sender;
    SSupportOptionsInfo sup;
    s.GetProcessorSupportInfo(sup);
    const bool* f = sup.flags;
    const QString n = QString::number(group + 1);
    QDomElement splice = Container(doc, *element, "outputSpliceInfoParamRoot" + n);
    InsertChildNode(doc, splice, "outputSpliceInfoCanvasWidth", Int(s.GetCanvasSize().width()));
    InsertChildNode(doc, splice, "outputSpliceInfoCanvasHeight", Int(s.GetCanvasSize().height()));

    QDomElement layers = Container(doc, *element, "outputLayerParamRoot" + n);
    // GetLayerInfo receives a bare pointer without a size, so the buffer must have LAYER_WND_COUNT
    // entries.
    std::vector<SLayerWndParam> windows(LAYER_WND_COUNT);
    s.GetLayerInfo(windows.data());
    int k = 0;
    for (const SLayerWndParam& w : windows) {
        // A window without width or height is unused and gets no element. The used ones are
        // numbered without gaps: if windows 0 and 2 are in use, they become Base1 and Base2 and
        // are read back into positions 0 and 1. The layer's identity is kept by outputLayerIndex,
        // not by its position.
        if (w.rect.width() == 0 || w.rect.height() == 0) continue;
        QDomElement l = Container(doc, layers, QString("outputLayerParamRootBase%1").arg(++k));
        InsertChildNode(doc, l, "outputLayerGroupIndex", Int(group));
        InsertChildNode(doc, l, "outputLayerIndex", Int(w.layerIndex));
        InsertChildNode(doc, l, "outputLayerCardSolt", Int(w.slotNumber));
        InsertChildNode(doc, l, "outputLayerVideoIndexOnCard", Int(w.sourceIndex));
        InsertChildNode(doc, l, "layerSourceType", Int(w.sourceType));
        // Written as the unsigned bit pattern so that a negative position survives; OctOf turns it
        // back when loading.
        InsertChildNode(doc, l, "outputLayerX", Oct(uint32_t(w.rect.x())));
        InsertChildNode(doc, l, "outputLayerY", Oct(uint32_t(w.rect.y())));
        InsertChildNode(doc, l, "outputLayerWidth", Oct(uint32_t(w.rect.width())));
        InsertChildNode(doc, l, "outputLayerHeight", Oct(uint32_t(w.rect.height())));
        InsertChildNode(doc, l, "originalX", Oct(uint32_t(w.originalRect.x())));
        InsertChildNode(doc, l, "originalY", Oct(uint32_t(w.originalRect.y())));
        InsertChildNode(doc, l, "originalWidth", Oct(uint32_t(w.originalRect.width())));
        InsertChildNode(doc, l, "originalHeight", Oct(uint32_t(w.originalRect.height())));
        InsertChildNode(doc, l, "layerPosLock", Flag(w.flags[1]));
    }
    // Known only after the loop, so it follows the layers. LoadOneGroupParam does not use it and
    // looks for each number by itself.
    InsertChildNode(doc, layers, "outputLayerCount", Int(k));

    if (f[eSupSplitLine]) {
        QDomElement lines = Container(doc, *element, "outputSpiltLineParamRoot" + n);
        SCuttingLineParam c;
        s.GetCuttingLineInfo(c);
        // More lines than the record holds: only this section stays empty, the
        // colour and other sections after it are still written.
        if (c.vCount <= CUTTING_LINE_MAX && c.hCount <= CUTTING_LINE_MAX) {
            InsertChildNode(doc, lines, "outputSpiltLineShow", Flag(c.bShow));
            InsertChildNode(doc, lines, "outputSpiltLineHLineCount", Int(c.hCount));
            InsertChildNode(doc, lines, "outputSpiltLineVLineCount", Int(c.vCount));
            // Horizontal and vertical positions are numbered from 1 in the element names and from
            // 0 in the arrays: hPos[0] is written as "outputSpiltLineHParamRootBase1".
            for (int i = 0; i < c.hCount; ++i)
                InsertChildNode(doc, lines, QString("outputSpiltLineHParamRootBase%1").arg(i + 1),
                                Int(c.hPos[i]));
            for (int i = 0; i < c.vCount; ++i)
                InsertChildNode(doc, lines, QString("outputSpiltLineVParamRootBase%1").arg(i + 1),
                                Int(c.vPos[i]));
        }
    }
    if (f[eSupPictureAdj]) {
        QDomElement b = Container(doc, *element, "outputBrightColorParmXmlRoot" + n);
        const QColor balance = s.GetCurColorRGB();
        // The file holds brightness times 100: 50 is written as 5000, and the loader divides
        // again. The product is formed in 64 bits because the multiplication could overflow an int
        // before ClampInt sees it.
        InsertChildNode(doc, b, "outputBrightColorBright",
                        Int(ClampInt(int64_t(s.GetBrightness()) * 100)));
        InsertChildNode(doc, b, "outputBrightColorContrast", Int(s.GetContrastValue()));
        InsertChildNode(doc, b, "outputBrightColorBrightnessCompensation",
                        Int(s.GetBrightCompValue()));
        InsertChildNode(doc, b, "outputBrightColorHue", Int(s.GetHueValue()));
        InsertChildNode(doc, b, "outputBrightColorSaturation", Int(s.GetSatuValue()));
        InsertChildNode(doc, b, "outputBrightColorColorTemperature", Int(s.GetColorTempValue()));
        InsertChildNode(doc, b, "outputBrightColorColorTemperatureEnable",
                        Flag(s.IsAdjByColorTemp()));
        InsertChildNode(doc, b, "outputBrightColorRed", Int(balance.red()));
        InsertChildNode(doc, b, "outputBrightColorGreen", Int(balance.green()));
        InsertChildNode(doc, b, "outputBrightColorBlue", Int(balance.blue()));
        InsertChildNode(doc, b, "outputBrightLowBrigh", Flag(s.IsBetterGray()));
    }
    if (f[eSupExactColor]) {
        QDomElement e = Container(doc, *element, "outputExactColorParmXmlRoot" + n);
        SExactColorParam ex;
        s.GetExactColorInfo(ex);
        InsertChildNode(doc, e, "outputEnableExactColorManage", Flag(ex.bExactColor));
        InsertChildNode(doc, e, "outputExactColoroutClrSpaceMode", Int(ex.colorMode));
        // Each entry of primaries is spread over two places in the section: the colour-space
        // values here and the luminance values under the "After" names further down. The loader
        // fills them in two loops as well.
        for (int c = 0; c < 4; ++c) {
            InsertChildNode(doc, e, GetColorStr(c) + "outputExactColoroutClrSpace_X",
                            Real(ex.primaries[c].spaceX));
            InsertChildNode(doc, e, GetColorStr(c) + "outputExactColoroutClrSpace_Y",
                            Real(ex.primaries[c].spaceY));
        }
        InsertChildNode(doc, e, "outputExactColorLedcaliPre_mode", Flag(ex.preScreenMode));
        for (int c = 0; c < 4; ++c) {
            const QString pre = GetColorStr(c) + "outputExactColorLedcaliPre_";
            InsertChildNode(doc, e, pre + "Lumi", Real(ex.preScreen[c].luminance));
            InsertChildNode(doc, e, pre + "X", Real(ex.preScreen[c].lumX));
            InsertChildNode(doc, e, pre + "Y", Real(ex.preScreen[c].lumY));
        }
        // The element names and the members differ here: bKnown goes under "After_mode" and
        // colorTransform under "After_colorSpace". The loader uses the same pairs, so change both
        // ends together.
        InsertChildNode(doc, e, "outputExactColorLedcaliAfter_mode", Flag(ex.bKnown));
        InsertChildNode(doc, e, "outputExactColorLedcaliAfter_colorSpace", Flag(ex.colorTransform));
        InsertChildNode(doc, e, "outputExactColorLedcaliAfter_ledLimu",
                        Int(int16_t(ex.ledBrightness)));
        for (int c = 0; c < 4; ++c) {
            const QString pre = GetColorStr(c) + "outputExactColorLedcaliAfter_";
            InsertChildNode(doc, e, pre + "Lumi", Real(ex.primaries[c].luminance));
            InsertChildNode(doc, e, pre + "X", Real(ex.primaries[c].lumX));
            InsertChildNode(doc, e, pre + "Y", Real(ex.primaries[c].lumY));
        }
        InsertChildNode(doc, e, "outputExactColoroutHdrIndex", Int(ex.hdrStatus));
        InsertChildNode(doc, e, "outputExactColoroutDynamicCalibration", Flag(ex.bHdrDynamicCali));
    }
    // One shared section for two features. It is written if either is supported, with a child for
    // the supported one alone, and the loader tests each child so that the missing one changes
    // nothing.
    if (f[eSupFadeSwitch] || f[eSupLowLatency]) {
        QDomElement o = doc.createElement("outputOtherParamXmlRoot" + n);
        if (f[eSupFadeSwitch])
            InsertChildNode(doc, o, "outputOtherParamFadeTime", Int(s.GetFadeTime()));
        if (f[eSupLowLatency])
            InsertChildNode(doc, o, "outputOtherParamLowLatency", Flag(s.IsLowLatency()));
        element->appendChild(o);
    }
    return 1;
}

// Applies one group to the sender piece by piece, so an early return leaves the earlier pieces in
// effect: a group without a layer section has its canvas size set already. Canvas and layers are
// required; split lines, brightness, exact colour and the other values are optional.
uint32_t CProjectData::LoadOneGroupParam(QDomDocument& doc, QDomElement* element, int group,
                                         CSender* sender) {
    if (!element || !sender) return 1;
    CSender& s = *sender;
    const QString n = QString::number(group + 1);
    const QDomElement splice = Child(*element, "outputSpliceInfoParamRoot" + n);
    if (splice.isNull()) return 1;
    s.SetCanvasSize(QSize(IntOf(splice, "outputSpliceInfoCanvasWidth"),
                          IntOf(splice, "outputSpliceInfoCanvasHeight")));
    const QDomElement layers = Child(*element, "outputLayerParamRoot" + n);
    if (layers.isNull()) return 1;
    // Starts empty, and the full array is handed to SetLayerInfo. Windows the file does not list
    // thus become empty instead of keeping the sender's old layers.
    std::vector<SLayerWndParam> windows(LAYER_WND_COUNT);
    // The file holds no second layer flag: a layer the processor already
    // has keeps its own, never cleared by its own file read back.
    std::vector<SLayerWndParam> before(LAYER_WND_COUNT);
    s.GetLayerInfo(before.data());
    // Matches by layerIndex among windows that have a size, because the saver closes gaps and a
    // layer's position may differ after a reload. A layer the processor does not have yet gets 0.
    // The old windows must be fetched before SetLayerInfo replaces them.
    const auto heldFlag2 = [&before](int layerIndex) -> uint8_t {
        for (const SLayerWndParam& b : before)
            if (b.rect.width() != 0 && b.rect.height() != 0 && b.layerIndex == layerIndex)
                return b.flags[2];
        return 0;
    };
    // Tries each possible number instead of trusting outputLayerCount. "outputLayerParamRootBase3"
    // fills windows[2]; a missing number leaves its window empty.
    for (int k = 1; k <= LAYER_WND_COUNT; ++k) {
        const QDomElement l = Child(layers, QString("outputLayerParamRootBase%1").arg(k));
        if (l.isNull()) continue;
        SLayerWndParam& w = windows[size_t(k - 1)];
        w.layerIndex = IntOf(l, "outputLayerIndex");
        w.slotNumber = IntOf(l, "outputLayerCardSolt");
        w.sourceIndex = IntOf(l, "outputLayerVideoIndexOnCard");
        w.sourceType = IntOf(l, "layerSourceType");
        w.rect = RectOf(OctOf(l, "outputLayerX"), OctOf(l, "outputLayerY"),
                        OctOf(l, "outputLayerWidth"), OctOf(l, "outputLayerHeight"));
        w.originalRect = RectOf(OctOf(l, "originalX"), OctOf(l, "originalY"),
                                OctOf(l, "originalWidth"), OctOf(l, "originalHeight"));
        // Compared with 0 and nothing else, so reading the flag as octal makes no difference to
        // the outcome.
        w.flags[1] = OctOf(l, "layerPosLock") != 0;
        w.flags[2] = heldFlag2(w.layerIndex);
    }
    s.SetLayerInfo(windows.data());
    // A refused split-line count skips the split lines only.
    QDomElement lines = Child(*element, "outputSpiltLineParamRoot" + n);
    // The outcome is kept for the return value while the remaining sections are still loaded. A
    // group without a split-line section does not count as refused.
    const bool linesRefused =
        !lines.isNull() && LoadOutputSpiltLineParam(doc, &lines, group, sender) != 0;
    QDomElement colour = Child(*element, "outputBrightColorParmXmlRoot" + n);
    if (!colour.isNull()) LoadOutputColorBrightParam(doc, &colour, group, sender);
    QDomElement exact = Child(*element, "outputExactColorParmXmlRoot" + n);
    if (!exact.isNull()) LoadOutputExactColorParam(doc, &exact, group, sender);
    const QDomElement other = Child(*element, "outputOtherParamXmlRoot" + n);
    if (!other.isNull()) {
        // The child is tested before it is read, since the section also exists when the saving
        // processor supported just low latency. Without the test, a file lacking a fade time would
        // overwrite the sender's own.
        if (!Child(other, "outputOtherParamFadeTime").isNull())
            s.SetFadeTime(uint16_t(IntOf(other, "outputOtherParamFadeTime")));
        if (!Child(other, "outputOtherParamLowLatency").isNull())
            s.SetLowLatency(SwitchOf(other, "outputOtherParamLowLatency"));
        // SaveOneGroupParam writes no such element; the value is applied when a file brings one.
        if (!Child(other, "outputOtherParamFiberOut").isNull())
            s.SetFiberout(SwitchOf(other, "outputOtherParamFiberOut"));
    }
    return linesRefused ? 1 : 0;
}

// Reads into a fresh record and sets it in one call at the end, so a refused count leaves the
// sender's lines untouched.
uint32_t CProjectData::LoadOutputSpiltLineParam(QDomDocument& doc, QDomElement* element, int group,
                                                CSender* sender) {
    Q_UNUSED(doc);
    Q_UNUSED(group);
    if (!element || !sender) return 1;
    SCuttingLineParam c;
    c.bShow = SwitchOf(*element, "outputSpiltLineShow");
    c.hCount = IntOf(*element, "outputSpiltLineHLineCount");
    c.vCount = IntOf(*element, "outputSpiltLineVLineCount");
    // Must come before the loops, as the counts are taken from the file and used as bounds for
    // writing into hPos and vPos.
    if (c.vCount > CUTTING_LINE_MAX || c.hCount > CUTTING_LINE_MAX) return 1;
    for (int k = 0; k < c.hCount; ++k)
        c.hPos[k] = int16_t(IntOf(*element, QString("outputSpiltLineHParamRootBase%1").arg(k + 1)));
    for (int k = 0; k < c.vCount; ++k)
        c.vPos[k] = int16_t(IntOf(*element, QString("outputSpiltLineVParamRootBase%1").arg(k + 1)));
    sender->SetCuttingLineInfo(c);
    return 0;
}

// Applies each value directly with its own setter rather than through one record, so the sender
// passes through intermediate states while this runs.
uint32_t CProjectData::LoadOutputColorBrightParam(QDomDocument& doc, QDomElement* element,
                                                  int group, CSender* sender) {
    Q_UNUSED(doc);
    Q_UNUSED(group);
    if (!element || !sender) return 1;
    const QDomElement& e = *element;
    CSender& s = *sender;
    // Undoes the factor of 100 from saving: 5000 gives 50. The division cuts off the remainder, so
    // 5050 gives 50 too.
    s.SetBrightness(IntOf(e, "outputBrightColorBright") / 100);
    s.SetContrastValue(IntOf(e, "outputBrightColorContrast"));
    s.SetBrightCompValue(IntOf(e, "outputBrightColorBrightnessCompensation"));
    s.SetHueValue(IntOf(e, "outputBrightColorHue"));
    s.SetSatuValue(IntOf(e, "outputBrightColorSaturation"));
    s.SetColorTempValue(IntOf(e, "outputBrightColorColorTemperature"));
    s.SetAdjByColorTemp(SwitchOf(e, "outputBrightColorColorTemperatureEnable"));
    s.SetBetterGray(SwitchOf(e, "outputBrightLowBrigh"));
    const int r = IntOf(e, "outputBrightColorRed");
    const int g = IntOf(e, "outputBrightColorGreen");
    const int b = IntOf(e, "outputBrightColorBlue");
    // The balance is taken as a whole or not at all. A single component out of range, such as red
    // 256 with green and blue 10, yields an invalid QColor instead of a partly corrected colour.
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    s.SetCurColorRGB(inRange(r) && inRange(g) && inRange(b) ? QColor(r, g, b) : QColor());
    return 0;
}

// Fills a fresh record and hands it over once at the end. The values of a primary come from two
// separate groups of elements, so SetExactColorInfo has to stay behind both loops.
uint32_t CProjectData::LoadOutputExactColorParam(QDomDocument& doc, QDomElement* element, int group,
                                                 CSender* sender) {
    Q_UNUSED(doc);
    Q_UNUSED(group);
    if (!element || !sender) return 1;
    const QDomElement& e = *element;
    SExactColorParam ex;
    ex.bExactColor = SwitchOf(e, "outputEnableExactColorManage");
    ex.colorMode = IntOf(e, "outputExactColoroutClrSpaceMode");
    for (int c = 0; c < 4; ++c) {
        ex.primaries[c].spaceX = FloatOf(e, GetColorStr(c) + "outputExactColoroutClrSpace_X");
        ex.primaries[c].spaceY = FloatOf(e, GetColorStr(c) + "outputExactColoroutClrSpace_Y");
    }
    ex.preScreenMode = uint8_t(IntOf(e, "outputExactColorLedcaliPre_mode"));
    for (int c = 0; c < 4; ++c) {
        const QString pre = GetColorStr(c) + "outputExactColorLedcaliPre_";
        ex.preScreen[c].luminance = FloatOf(e, pre + "Lumi");
        ex.preScreen[c].lumX = FloatOf(e, pre + "X");
        ex.preScreen[c].lumY = FloatOf(e, pre + "Y");
    }
    ex.bKnown = uint8_t(IntOf(e, "outputExactColorLedcaliAfter_mode"));
    ex.colorTransform = uint8_t(IntOf(e, "outputExactColorLedcaliAfter_colorSpace"));
    // Cut to a signed 16-bit value as on saving, so a negative number comes back unchanged.
    ex.ledBrightness = int16_t(IntOf(e, "outputExactColorLedcaliAfter_ledLimu"));
    for (int c = 0; c < 4; ++c) {
        const QString pre = GetColorStr(c) + "outputExactColorLedcaliAfter_";
        ex.primaries[c].luminance = FloatOf(e, pre + "Lumi");
        ex.primaries[c].lumX = FloatOf(e, pre + "X");
        ex.primaries[c].lumY = FloatOf(e, pre + "Y");
    }
    ex.hdrStatus = IntOf(e, "outputExactColoroutHdrIndex");
    ex.bHdrDynamicCali = SwitchOf(e, "outputExactColoroutDynamicCalibration");
    sender->SetExactColorInfo(ex);
    return 0;
}

// Regroups the flat list of inputs by card: one element per card slot, with the videos of that
// slot inside. An empty list counts as failure, which makes WriteSingleProcessorParam end the
// record.
uint32_t CProjectData::SaveInputParam(QDomDocument& doc, QDomElement* element, CSender* sender) {
    if (!element || !sender) return kFail;
    QList<SInputVideoParam> list;
    sender->GetInputVideoInfo(list);
    if (list.isEmpty()) return kFail;
    SSupportOptionsInfo sup;
    sender->GetProcessorSupportInfo(sup);
    // The set removes duplicates and sorts: videos on slots 2, 0 and 2 give two cards, slot 0 as
    // Base1 and slot 2 as Base2. After a reload the list is ordered by card, which may differ from
    // the order it was saved in.
    std::set<int> cardSlots;
    for (const SInputVideoParam& v : list) cardSlots.insert(v.videoCardSlot);
    InsertChildNode(doc, *element, "inputBoardCardCount", Int(int(cardSlots.size())));
    int k = 0;
    for (int slot : cardSlots) {
        QDomElement card =
            Container(doc, *element, QString("inputBoardOneCardParmXmlRootBase%1").arg(++k));
        InsertChildNode(doc, card, "inputBoardCardSlotNum", Int(slot));
        int n = 0;
        for (const SInputVideoParam& v : list) {
            if (v.videoCardSlot != slot) continue;
            QDomElement video =
                Container(doc, card, QString("inputBoardOneVideoParmXmlRootBase%1").arg(++n));
            // Opens one section of the current video and puts the video's slot and index in front.
            // A null idPrefix leaves these out, as for BalanceParam. The loader takes the ids from
            // these copies and does not use the card's own slot number, so sections must go on
            // carrying them.
            auto section = [&](const char* name, const char* idPrefix) {
                QDomElement e = Container(doc, video, name);
                if (idPrefix) {
                    InsertChildNode(doc, e, QString(idPrefix) + "VideoCardSlot",
                                    Int(v.videoCardSlot));
                    InsertChildNode(doc, e, QString(idPrefix) + "VideoIndexOnCard",
                                    Int(v.videoIndexOnCard));
                }
                return e;
            };
            QDomElement sig = section("inputVideoSignalParamXmlRoot", "inputVideoSignal");
            InsertChildNode(doc, sig, "inputVideoSignalSourceType", Int(v.sourceType));
            InsertChildNode(doc, sig, "inputVideoSignalbNoDelay", Flag(v.bNoDelay));
            InsertChildNode(doc, sig, "inputVideoSignalbGrayExpand", Flag(v.bGrayExpand));
            if (sup.flags[eSupLayerCut]) {
                QDomElement crop = section("inputVideoCropParamXmlRoot", "inputVideoCrop");
                InsertChildNode(doc, crop, "inputVideoCropEnableFlag", Flag(v.bCropEnable));
                InsertChildNode(doc, crop, "inputVideoCropX", Int(v.cropX));
                InsertChildNode(doc, crop, "inputVideoCropY", Int(v.cropY));
                InsertChildNode(doc, crop, "inputVideoCropWidth", Int(v.cropWidth));
                // The spelling of this name is part of the file format; LoadInputParam looks for
                // the same one.
                InsertChildNode(doc, crop, "inputVideoCropHeigth", Int(v.cropHeight));
            }
            QDomElement rename = section("inputVideoRenameParamXmlRoot", "inputVideoRename");
            // without what an XML text cannot hold, as a group name
            InsertChildNode(doc, rename, "inputVideoRenameName",
                            CXmlDocumentWriter::CleanName(v.name));
            QDomElement bc = section("inputVideoBrightColorParamXmlRoot", "inputVideoBrightColor");
            // A local table of name endings and values. The full element name is
            // "inputVideoBrightColor" plus the ending, and the loader builds the same names one at
            // a time, so a new row needs a matching line there.
            const struct {
                const char* name;
                int value;
            } colours[] = {{"Brightness", v.brightness},
                           {"Contrast", v.contrast},
                           {"BrightnessCompensation", v.brightnessCompensation},
                           {"Hue", v.hue},
                           {"Saturation", v.saturation},
                           {"Enable", v.bBrightColorEnable},
                           {"ColorTemperature", v.colorTemperature},
                           {"Red", v.red},
                           {"Green", v.green},
                           {"Blue", v.blue}};
            for (const auto& c : colours)
                InsertChildNode(doc, bc, QString("inputVideoBrightColor%1").arg(c.name),
                                Int(c.value));
            // The ids in this section use the prefix "inputVideoEdidParam", while the timing
            // values below use "inputVideoEdid". The loader keeps the two apart in the same way.
            QDomElement edid = section("inputVideoEdidParamXmlRoot", "inputVideoEdidParam");
            const struct {
                const char* name;
                int value;
            } timings[] = {{"Width", v.edidWidth},         {"Height", v.edidHeight},
                           {"Rate", v.edidRate},           {"ColorDepth", v.colorDepth},
                           {"Standard", v.standard},       {"EdidLen", v.edidLen},
                           {"BExtenMode", v.bExtenMode},   {"EdidType", v.edidType},
                           {"HFrontPorch", v.hFrontPorch}, {"VFrontPorch", v.vFrontPorch},
                           {"HSyncWidth", v.hSyncWidth},   {"VSyncWidth", v.vSyncWidth},
                           {"HsyncPol", v.hSyncPol},       {"VsyncPol", v.vSyncPol},
                           {"HBackPorch", v.hBackPorch},   {"VBackPorch", v.vBackPorch},
                           {"HTotal", v.hTotal},           {"VTotal", v.vTotal}};
            for (const auto& t : timings)
                InsertChildNode(doc, edid, QString("inputVideoEdid%1").arg(t.name), Int(t.value));
            InsertChildNode(doc, edid, "inputVideoEdidPixelFreq", UInt(v.pixelFreq));
            QDomElement bal = section("BalanceParam", nullptr);
            InsertChildNode(doc, bal, "balance_bst", Int(v.balanceBst));
            InsertChildNode(doc, bal, "balance_de", Int(v.balanceDe));
            InsertChildNode(doc, bal, "balance_vod", Int(v.balanceVod));
        }
        // The number of videos on a card is known once the inner loop is done, so it follows them.
        // The loader finds it by name and does not depend on its position.
        InsertChildNode(doc, card, "inputBoardVideoCountOnCard", Int(n));
    }
    return 0;
}

// Rebuilds the list of inputs from the file and replaces the sender's list with it, even when no
// video was found. A section missing for a video leaves the matching fields at their initial
// values, not at what the sender holds.
uint32_t CProjectData::LoadInputParam(QDomDocument& doc, QDomElement* element, CSender* sender) {
    Q_UNUSED(doc);
    if (!element || !sender) return 1;
    QList<SInputVideoParam> list;
    const int cards = IntOf(*element, "inputBoardCardCount");
    // The loop runs over the map's values in key order, that is, by card number. The temporary map
    // lives until the loop ends.
    for (const QDomElement& card : Numbered(*element, "inputBoardOneCardParmXmlRootBase", cards)) {
        const int videos = IntOf(card, "inputBoardVideoCountOnCard");
        for (const QDomElement& video :
             Numbered(card, "inputBoardOneVideoParmXmlRootBase", videos)) {
            SInputVideoParam v;
            // Called for each section that carries ids, so the last one present decides. All of
            // them repeat the same pair in a file written by SaveInputParam, and a video lacking
            // one section still gets its slot and index from another.
            auto ids = [&v](const QDomElement& e, const QString& prefix) {
                v.videoCardSlot = IntOf(e, prefix + "VideoCardSlot");
                v.videoIndexOnCard = IntOf(e, prefix + "VideoIndexOnCard");
            };
            const QDomElement sig = Child(video, "inputVideoSignalParamXmlRoot");
            if (!sig.isNull()) {
                ids(sig, "inputVideoSignal");
                v.sourceType = IntOf(sig, "inputVideoSignalSourceType");
                v.bNoDelay = SwitchOf(sig, "inputVideoSignalbNoDelay");
                v.bGrayExpand = SwitchOf(sig, "inputVideoSignalbGrayExpand");
            }
            const QDomElement crop = Child(video, "inputVideoCropParamXmlRoot");
            if (!crop.isNull()) {
                ids(crop, "inputVideoCrop");
                v.bCropEnable = SwitchOf(crop, "inputVideoCropEnableFlag");
                // The casts here and below keep the low 16 bits as a signed number: 40000 in the
                // file becomes -25536.
                v.cropX = int16_t(IntOf(crop, "inputVideoCropX"));
                v.cropY = int16_t(IntOf(crop, "inputVideoCropY"));
                v.cropWidth = int16_t(IntOf(crop, "inputVideoCropWidth"));
                v.cropHeight = int16_t(IntOf(crop, "inputVideoCropHeigth"));
            }
            const QDomElement rename = Child(video, "inputVideoRenameParamXmlRoot");
            if (!rename.isNull()) {
                ids(rename, "inputVideoRename");
                v.name = Child(rename, "inputVideoRenameName").text();
            }
            const QDomElement bc = Child(video, "inputVideoBrightColorParamXmlRoot");
            if (!bc.isNull()) {
                const QString p = "inputVideoBrightColor";
                ids(bc, p);
                v.brightness = int16_t(IntOf(bc, p + "Brightness"));
                v.contrast = IntOf(bc, p + "Contrast");
                v.brightnessCompensation = IntOf(bc, p + "BrightnessCompensation");
                v.hue = int16_t(IntOf(bc, p + "Hue"));
                v.saturation = IntOf(bc, p + "Saturation");
                v.bBrightColorEnable = SwitchOf(bc, p + "Enable");
                v.colorTemperature = int16_t(IntOf(bc, p + "ColorTemperature"));
                v.red = IntOf(bc, p + "Red");
                v.green = IntOf(bc, p + "Green");
                v.blue = IntOf(bc, p + "Blue");
            }
            const QDomElement edid = Child(video, "inputVideoEdidParamXmlRoot");
            if (!edid.isNull()) {
                const QString p = "inputVideoEdid";
                // The ids have a prefix of their own here; using p would look for names the saver
                // does not write.
                ids(edid, "inputVideoEdidParam");
                v.edidWidth = int16_t(IntOf(edid, p + "Width"));
                v.edidHeight = int16_t(IntOf(edid, p + "Height"));
                v.edidRate = int16_t(IntOf(edid, p + "Rate"));
                v.colorDepth = IntOf(edid, p + "ColorDepth");
                v.standard = IntOf(edid, p + "Standard");
                v.edidLen = IntOf(edid, p + "EdidLen");
                v.bExtenMode = SwitchOf(edid, p + "BExtenMode");
                v.edidType = IntOf(edid, p + "EdidType");
                v.hFrontPorch = int16_t(IntOf(edid, p + "HFrontPorch"));
                v.vFrontPorch = int16_t(IntOf(edid, p + "VFrontPorch"));
                v.hSyncWidth = int16_t(IntOf(edid, p + "HSyncWidth"));
                v.vSyncWidth = int16_t(IntOf(edid, p + "VSyncWidth"));
                v.hSyncPol = IntOf(edid, p + "HsyncPol");
                v.vSyncPol = IntOf(edid, p + "VsyncPol");
                v.hBackPorch = int16_t(IntOf(edid, p + "HBackPorch"));
                v.vBackPorch = int16_t(IntOf(edid, p + "VBackPorch"));
                v.hTotal = int16_t(IntOf(edid, p + "HTotal"));
                v.vTotal = int16_t(IntOf(edid, p + "VTotal"));
                // Written unsigned, so read unsigned: a value above 2^31 stays.
                v.pixelFreq = Child(edid, p + "PixelFreq").text().toUInt();
            }
            const QDomElement bal = Child(video, "BalanceParam");
            if (!bal.isNull()) {
                v.balanceBst = IntOf(bal, "balance_bst");
                v.balanceDe = IntOf(bal, "balance_de");
                v.balanceVod = IntOf(bal, "balance_vod");
            }
            list.append(v);
        }
    }
    sender->SetInputVideoInfo(list);
    return 0;
}

namespace {

// One row ties an element name to one int of the sync record. Exactly one of the three member
// pointers is set: plain for a field of SVSyncParam itself, chosen or current for a field in the
// position of that name.
struct SVSyncField {
    const char* name;
    int SVSyncParam::*plain;
    int SInputPosition::*chosen;
    int SInputPosition::*current;
};

// Used by both saving and loading, so a row added here is written and read without further code.
// The pointers are to int members; bGenlock and genlockFreq are handled apart, next to the loops.
const SVSyncField kVSyncFields[] = {
    {"DeviceSetParamsVSyncSource", &SVSyncParam::source, nullptr, nullptr},
    {"DeviceSetParamsVSyncPhase", &SVSyncParam::phase, nullptr, nullptr},
    {"DeviceSetParamsTimeInterval", &SVSyncParam::interval, nullptr, nullptr},
    {"DeviceSetParamsBoardType", nullptr, &SInputPosition::boardType, nullptr},
    {"DeviceSetParamsBoardIndex", nullptr, &SInputPosition::boardIndex, nullptr},
    {"DeviceSetParamsSourceType", nullptr, &SInputPosition::sourceType, nullptr},
    {"DeviceSetParamsSlotNum", nullptr, &SInputPosition::slotNumber, nullptr},
    {"DeviceSetParamsSourceIndex", nullptr, &SInputPosition::sourceIndex, nullptr},
    {"DeviceSetParamsCurBoardType", nullptr, nullptr, &SInputPosition::boardType},
    {"DeviceSetParamsCurBoardIndex", nullptr, nullptr, &SInputPosition::boardIndex},
    {"DeviceSetParamsCurSourceType", nullptr, nullptr, &SInputPosition::sourceType},
    {"DeviceSetParamsCurSlotNum", nullptr, nullptr, &SInputPosition::slotNumber},
    {"DeviceSetParamsCurSourceIndex", nullptr, nullptr, &SInputPosition::sourceIndex},
    {"DeviceSetParamsCurVSyncFreq", &SVSyncParam::currentFreq, nullptr, nullptr},
};

// Returns a reference so that the saver can read through it and the loader can assign to it. The
// last branch does not test its pointer, so a row must have one of the three set.
int& VSyncField(SVSyncParam& v, const SVSyncField& f) {
    if (f.plain) return v.*f.plain;
    if (f.chosen) return v.chosen.*f.chosen;
    return v.current.*f.current;
}

}  // namespace

// Writes the sync values by walking kVSyncFields. If the sender cannot supply them, nothing is
// added to the element and kFail makes WriteSingleProcessorParam end the record.
uint32_t CProjectData::SaveDeviceSetParam(QDomDocument& doc, QDomElement* element,
                                          CSender* sender) {
    if (!element || !sender) return kFail;
    SVSyncParam v;
    if (!sender->GetVSyncInfo(v)) return kFail;
    for (const SVSyncField& f : kVSyncFields)
        InsertChildNode(doc, *element, f.name, Int(VSyncField(v, f)));
    InsertChildNode(doc, *element, "DeviceSetParamsCurGenlockState", Flag(v.bGenlock));
    InsertChildNode(doc, *element, "DeviceSetParamsCurGenlockFreq", Int(uint16_t(v.genlockFreq)));
    return 0;
}

uint32_t CProjectData::LoadDeviceSetParam(QDomDocument& doc, QDomElement* element,
                                          CSender* sender) {
    Q_UNUSED(doc);
    if (!element || !sender) return 1;
    SVSyncParam v;
    // Starts from the sender's present values, so a member the file does not cover keeps its
    // state. Every member in the table is overwritten by the loop below.
    sender->GetVSyncInfo(v);
    for (const SVSyncField& f : kVSyncFields) VSyncField(v, f) = IntOf(*element, f.name);
    v.bGenlock = SwitchOf(*element, "DeviceSetParamsCurGenlockState");
    v.genlockFreq = uint16_t(IntOf(*element, "DeviceSetParamsCurGenlockFreq"));
    sender->SetVSyncInfo(v);
    return 0;
}

// Saves the colour cube in one of two forms. With bPerInput each board carries its source index
// and its own switch; without it the root holds one switch, taken from position 0, 0. The result
// is 0 in every case, so it cannot be used to detect a null argument.
uint32_t CProjectData::SaveColorCubeParam(QDomDocument& doc, QDomElement* element, CSender* sender,
                                          bool bPerInput) {
    if (!element || !sender) return 0;
    QList<SInputVideoColorCubeParam> list;
    sender->GetColorCubeParams(list);
    QDomElement root = Container(doc, *element, "ColorCubeParamRoot");
    if (!bPerInput)
        InsertChildNode(doc, root, "ColorCubeEnable", Flag(sender->GetColorCubeEnable(0, 0)));
    InsertChildNode(doc, root, "ToAllSignal", Flag(sender->GetColorCubeIsAllSignal()));
    // Spelled with a capital B here, but "boardCount" in the curve section. XML names are
    // case-sensitive, so each loader needs its own spelling.
    InsertChildNode(doc, root, "BoardCount", Int(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const SInputVideoColorCubeParam& c = list[i];
        QDomElement b = Container(doc, root, QString("ColorCubeBoard%1").arg(i));
        InsertChildNode(doc, b, "SlotNum", Int(c.pos.slotNumber));
        if (bPerInput) {
            InsertChildNode(doc, b, "SourceIndex", Int(c.pos.sourceIndex));
            InsertChildNode(doc, b, "ColorCubeEnable", Flag(c.bEnable));
        }
        for (int k = 0; k < COLOR_CUBE_COEF_COUNT; ++k)
            InsertChildNode(doc, b, QString("ColorParam%1").arg(k), Real(c.coef[k]));
    }
    return 0;
}

// Must be called with the bPerInput the section was saved with, as the switch sits in a different
// place in each form. The sender's list is replaced as a whole, after the common switches have
// been set.
uint32_t CProjectData::LoadColorCubeParam(QDomDocument& doc, QDomElement& element, CSender* sender,
                                          bool bPerInput) {
    Q_UNUSED(doc);
    if (!sender) return 0;
    if (!bPerInput) sender->SetColorCubeEnable(SwitchOf(element, "ColorCubeEnable"), 0, 0);
    sender->SetColorCubeIsAllSignal(SwitchOf(element, "ToAllSignal"));
    const int n = std::min(IntOf(element, "BoardCount"), kMaxBoards);
    QList<SInputVideoColorCubeParam> list;
    const QMap<int, QDomElement> boards = Numbered(element, "ColorCubeBoard", n, 0);
    // Runs over the count, not over the boards found, so each board keeps its place: with a count
    // of 3 and board 1 missing, the list still has three entries. value(i) gives a null element
    // for the gap. A count of 0 or less sets an empty list.
    for (int i = 0; i < n; ++i) {
        const QDomElement b = boards.value(i);
        SInputVideoColorCubeParam c;
        c.pos.slotNumber = IntOf(b, "SlotNum");
        if (bPerInput) {
            c.pos.sourceIndex = IntOf(b, "SourceIndex");
            c.bEnable = SwitchOf(b, "ColorCubeEnable");
        }
        for (int k = 0; k < COLOR_CUBE_COEF_COUNT; ++k)
            c.coef[k] = FloatOf(b, QString("ColorParam%1").arg(k));
        list.append(c);
    }
    sender->SetColorCubeParams(list);
    return 0;
}

// Follows the scheme of SaveColorCubeParam, with four curves per board instead of coefficients. If
// the sender has no curve data to give, no section is written, and a later import leaves the
// target's curves alone.
uint32_t CProjectData::SaveColorCurveParam(QDomDocument& doc, QDomElement* element, CSender* sender,
                                           bool bPerInput) {
    if (!element || !sender) return 0;
    QList<SInputVideoColorCurveParam> list;
    if (!sender->GetColorCurveParams(list)) return 0;
    QDomElement root = Container(doc, *element, "ColorCurveParamRoot");
    if (!bPerInput)
        InsertChildNode(doc, root, "ColorCurveEnable", Flag(sender->GetColorCurveEnable(0, 0)));
    InsertChildNode(doc, root, "ToAllSignal", Flag(sender->GetColorCurveIsAllSignal()));
    InsertChildNode(doc, root, "boardCount", Int(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const SInputVideoColorCurveParam& c = list[i];
        QDomElement b = Container(doc, root, QString("ColorCurveBoard%1").arg(i));
        InsertChildNode(doc, b, "SlotNum", Int(c.pos.slotNumber));
        if (bPerInput) {
            InsertChildNode(doc, b, "SourceIndex", Int(c.pos.sourceIndex));
            InsertChildNode(doc, b, "ColorCurveEnable", Flag(c.bEnable));
        }
        QDomElement channels[4];
        for (int ch = 0; ch < 4; ++ch) channels[ch] = Container(doc, b, kPrimaryName[ch]);
        for (int ch = 0; ch < 4; ++ch)
            InsertChildNode(doc, channels[ch], "AdjPointCount",
                            Int(c.curves[kCurveChannel[ch]].count));
        for (int ch = 0; ch < 4; ++ch) {
            const SCurvePoints& pts = c.curves[kCurveChannel[ch]];
            // Limits the points to what the array holds. AdjPointCount above carries the count
            // unlimited, and the loader applies the same maximum to it.
            for (int j = 0; j < std::min(pts.count, CURVE_POINT_MAX); ++j) {
                InsertChildNode(doc, channels[ch], QString("PointX%1").arg(j),
                                Real(pts.points[j].x()));
                InsertChildNode(doc, channels[ch], QString("PointY%1").arg(j),
                                Real(pts.points[j].y()));
            }
        }
    }
    return 0;
}

// Reads boards by count as LoadColorCubeParam does, keeping gaps as entries. Curves are stored
// under the record's channel order through kCurveChannel, so the "Luminance" element ends up in
// curves[0].
uint32_t CProjectData::LoadColorCurveParam(QDomDocument& doc, QDomElement& element, CSender* sender,
                                           bool bPerInput) {
    Q_UNUSED(doc);
    if (!sender) return 0;
    if (!bPerInput) sender->SetColorCurveEnable(SwitchOf(element, "ColorCurveEnable"), 0, 0);
    sender->SetColorCurveIsAllSignal(SwitchOf(element, "ToAllSignal"));
    const int n = std::min(IntOf(element, "boardCount"), kMaxBoards);
    QList<SInputVideoColorCurveParam> list;
    const QMap<int, QDomElement> boards = Numbered(element, "ColorCurveBoard", n, 0);
    for (int i = 0; i < n; ++i) {
        const QDomElement b = boards.value(i);
        SInputVideoColorCurveParam c;
        c.pos.slotNumber = IntOf(b, "SlotNum");
        if (bPerInput) {
            c.pos.sourceIndex = IntOf(b, "SourceIndex");
            c.bEnable = SwitchOf(b, "ColorCurveEnable");
        }
        for (int ch = 0; ch < 4; ++ch) {
            const QDomElement e = Child(b, kPrimaryName[ch]);
            SCurvePoints& pts = c.curves[kCurveChannel[ch]];
            // A channel holds 20 points; further ones are not kept.
            pts.count = std::min(IntOf(e, "AdjPointCount"), CURVE_POINT_MAX);
            // Coordinates are read as float and widened for QPointF, so they have float precision
            // after an import even though the record holds doubles.
            for (int j = 0; j < pts.count; ++j)
                pts.points[j] = QPointF(double(FloatOf(e, QString("PointX%1").arg(j))),
                                        double(FloatOf(e, QString("PointY%1").arg(j))));
        }
        list.append(c);
    }
    sender->SetColorCurveParams(list);
    return 0;
}

// Writes the general values and then ten frame entries, whatever frameCount says, so entries not
// in use are kept in the file too.
uint32_t CProjectData::SaveMultiParam(QDomDocument& doc, QDomElement* element, CSender* sender) {
    if (!element || !sender) return 0;
    SFrequencyFrameMultiParam m;
    sender->GetFrequencyFrameMultiParam(&m);
    QDomElement root = Container(doc, *element, "DeviceSetParamsMultiRoot");
    InsertChildNode(doc, root, "DeviceSetParamsFrequencyFlag", Flag(m.frequencyFlag));
    InsertChildNode(doc, root, "DeviceSetParamsFrequencySetting", Flag(m.frequencySetting));
    InsertChildNode(doc, root, "DeviceSetParamsFrequencyCount", Flag(m.frequencyCount));
    InsertChildNode(doc, root, "DeviceSetParamsFrameFlag", Flag(m.frameFlag));
    InsertChildNode(doc, root, "DeviceSetParamsFrameCount", Flag(m.frameCount));
    for (int i = 0; i < 10; ++i) {
        const SFrameRemapping& fr = m.frames[i];
        QDomElement e = Container(doc, root, QString("DeviceSetParamsFrameData%1").arg(i));
        InsertChildNode(doc, e, "DeviceSetParamsFrameNum", Flag(fr.frameNum));
        InsertChildNode(doc, e, "DeviceSetParamsFrameSetting", Flag(fr.setting));
        InsertChildNode(doc, e, "DeviceSetParamsFrameRlabel", Int(fr.rLabel));
        InsertChildNode(doc, e, "DeviceSetParamsFrameGlabel", Int(fr.gLabel));
        InsertChildNode(doc, e, "DeviceSetParamsFrameBlabel", Int(fr.bLabel));
        InsertChildNode(doc, e, "DeviceSetParamsFrameXlabel", Int(fr.xLabel));
        InsertChildNode(doc, e, "DeviceSetParamsFrameYlabel", Int(fr.yLabel));
    }
    return 0;
}

// Builds the record from the file alone and sets it in one call; nothing is taken over from the
// sender's current values. The frame entries are numbered from 0.
uint32_t CProjectData::LoadMultiParam(QDomDocument& doc, QDomElement& element, CSender* sender) {
    Q_UNUSED(doc);
    if (!sender) return 0;
    SFrequencyFrameMultiParam m;
    m.frequencyFlag = uint8_t(IntOf(element, "DeviceSetParamsFrequencyFlag"));
    m.frequencySetting = uint8_t(IntOf(element, "DeviceSetParamsFrequencySetting"));
    m.frequencyCount = uint8_t(IntOf(element, "DeviceSetParamsFrequencyCount"));
    m.frameFlag = uint8_t(IntOf(element, "DeviceSetParamsFrameFlag"));
    m.frameCount = uint8_t(IntOf(element, "DeviceSetParamsFrameCount"));
    for (int i = 0; i < 10; ++i) {
        const QDomElement e = Child(element, QString("DeviceSetParamsFrameData%1").arg(i));
        SFrameRemapping& fr = m.frames[i];
        // Narrowed to the width of the record: 300 in the file would become 44 in this 8-bit
        // field. The R, G and B labels keep 16 bits, the X and Y labels a full int.
        fr.frameNum = uint8_t(IntOf(e, "DeviceSetParamsFrameNum"));
        fr.setting = uint8_t(IntOf(e, "DeviceSetParamsFrameSetting"));
        fr.rLabel = uint16_t(IntOf(e, "DeviceSetParamsFrameRlabel"));
        fr.gLabel = uint16_t(IntOf(e, "DeviceSetParamsFrameGlabel"));
        fr.bLabel = uint16_t(IntOf(e, "DeviceSetParamsFrameBlabel"));
        fr.xLabel = IntOf(e, "DeviceSetParamsFrameXlabel");
        fr.yLabel = IntOf(e, "DeviceSetParamsFrameYlabel");
    }
    sender->SetFrequencyFrameMultiParam(&m);
    return 0;
}

namespace {

// Element names of a layer signal, in the same order as the fields in SignalValue. The last name
// is spelled this way in the files, and both saving and loading take it from here.
const char* const kSignalName[6] = {"slotNum",     "boardType",  "boardIndex",
                                    "sourceIndex", "sourceType", "sourecTypeIndex"};

// Gives access to field k by the order of kSignalName; k must be 0 to 5, as it is not checked. The
// pointer leads into s and is valid only as long as s is.
int* SignalValue(SLayerSignal& s, int k) {
    int* fields[6] = {&s.slotNumber,  &s.boardType,  &s.boardIndex,
                      &s.sourceIndex, &s.sourceType, &s.sourceTypeIndex};
    return fields[k];
}

}  // namespace

// Writes the 3D settings and the signals of the left and right layers. A sender that returns no 3D
// data gets no section, so an import leaves the target's settings alone.
uint32_t CProjectData::Save3DParam(QDomDocument& doc, QDomElement* element, CSender* sender) {
    if (!element || !sender) return 0;
    Sender3D d3;
    if (!sender->Get3D(d3)) return 0;
    QDomElement root = Container(doc, *element, "Set3DParam");
    InsertChildNode(doc, root, "Set3DEnable", Flag(d3.bEnable));
    // The file holds the opposite of the member: bRightFirst true is written as off. Load3DParam
    // reads 0 as true, so the inversion has to be kept or dropped at both ends together.
    InsertChildNode(doc, root, "Set3DbRightFirt", Flag(!d3.bRightFirst));
    // Written as unsigned and read with toUInt, so the whole bit pattern returns: -1 is saved as
    // 4294967295 and becomes -1 again after the cast to int.
    InsertChildNode(doc, root, "Set3DDelayTime", UInt(uint32_t(d3.delayTime)));
    InsertChildNode(doc, root, "Set3DMode", Int(d3.mode));
    QDomElement off = Container(doc, root, "Set3DRightEyeOffset");
    InsertChildNode(doc, off, "OffsetHX", Int(d3.rightOffsetH));
    InsertChildNode(doc, off, "OffsetVY", Int(d3.rightOffsetV));
    // Covers the source types of all eight right entries, numbered from 1. The loop below writes
    // just the first four in full, so for right[4] to right[7] this is the one value that is
    // saved.
    for (int k = 0; k < 8; ++k)
        InsertChildNode(doc, off, QString("RightNumber%1").arg(k + 1), Int(d3.right[k].sourceType));
    for (int i = 0; i < 4; ++i) {
        for (bool left : {true, false}) {
            SLayerSignal& sig = left ? d3.left[i] : d3.right[i];
            QDomElement e = Container(
                doc, root, QString(left ? "layerLeftSignal%1" : "layerRightSignal%1").arg(i));
            for (int k = 0; k < 6; ++k)
                InsertChildNode(doc, e, kSignalName[k], Int(*SignalValue(sig, k)));
        }
    }
    return 0;
}

// Fills a fresh Sender3D from the file and sets it at the end, so settings missing in the file do
// not keep the sender's present values.
uint32_t CProjectData::Load3DParam(QDomDocument& doc, QDomElement& element, CSender* sender) {
    Q_UNUSED(doc);
    if (!sender) return 0;
    Sender3D d3;
    d3.bEnable = SwitchOf(element, "Set3DEnable");
    d3.bRightFirst = IntOf(element, "Set3DbRightFirt") == 0;
    d3.delayTime = int(Child(element, "Set3DDelayTime").text().toUInt());
    d3.mode = IntOf(element, "Set3DMode");
    const QDomElement off = Child(element, "Set3DRightEyeOffset");
    d3.rightOffsetH = IntOf(off, "OffsetHX");
    d3.rightOffsetV = IntOf(off, "OffsetVY");
    // Has to run before the signal loop. For right[0] to right[3] the full signal element is the
    // later word on sourceType; in the reverse order RightNumber1 to RightNumber4 would overwrite
    // it.
    for (int k = 0; k < 8; ++k)
        d3.right[k].sourceType = IntOf(off, QString("RightNumber%1").arg(k + 1));
    for (int i = 0; i < 4; ++i) {
        for (bool left : {true, false}) {
            const QDomElement e =
                Child(element, QString(left ? "layerLeftSignal%1" : "layerRightSignal%1").arg(i));
            // Skipping a missing signal keeps what is already there, which for a right entry
            // includes the source type just read from RightNumber.
            if (e.isNull()) continue;
            SLayerSignal& sig = left ? d3.left[i] : d3.right[i];
            for (int k = 0; k < 6; ++k) *SignalValue(sig, k) = IntOf(e, kSignalName[k]);
        }
    }
    sender->Set3D(d3);
    return 0;
}
