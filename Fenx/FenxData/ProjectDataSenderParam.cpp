// Sender parameter files (".scp"): one "Processor_%1" element per prepared
// sender under the root "SenderParams", every value the text of its own
// element.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

#include "CustomMessageBox.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "ParamFileSections.h"
#include "ParamFileText.h"

using namespace paramtext;

namespace {

// Result codes of ReadSingleSenderParam, next to 0 for success and 1 for a null argument.
// ImportPrepared and ImportSenderParam pick the message shown to the user by comparing with these
// two values, so a new failure code stays silent until both places handle it.
const uint32_t kOtherSenderType = 0xE0830003u;
const uint32_t kNoSenderType = 0xE0830013u;

// Both tables are spliced into element names by the writer and the reader alike: "HDRRed" plus
// "HDRClrAndLumin" gives "HDRRedHDRClrAndLumin", and "Red" gives "CaliPreScreenRed_L". The
// spelling is therefore part of the file format, including "HDRWrite" in the first table against
// "White" in the second; a changed entry no longer finds the values in files already saved. The
// position in the table is the index into primaries and preScreen.
const char* const kColourPrefix[4] = {"HDRRed", "HDRGreen", "HDRBlue", "HDRWrite"};
const char* const kPreScreenName[4] = {"Red", "Green", "Blue", "White"};

void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}

// The mask holds one bit per port, lowest bit first within each byte: port 10 is bit 2 of byte 1.
// The range test comes first because the port is used as an array index; a negative port, or one
// past the mask, belongs to no group.
bool PortInGroup(const SPortGroupEntry& g, int port) {
    return port >= 0 && port < 8 * PORT_GROUP_MASK_BYTES &&
           ((g.portFlags[port / 8] >> (port % 8)) & 1);
}

// The first of the valid groups (at most the 16 of the record) holding the
// port, or -1.
int FirstGroupOfPort(const SPortGroupParam& r, int port) {
    // With a validCount of zero or below the loop does not run and the result is -1. When groups
    // overlap, the lowest group index wins, and export and import both rely on that same choice to
    // tie a port to its brightness.
    const int count = std::min(r.validCount, PORT_GROUP_COUNT);
    for (int g = 0; g < count; ++g) {
        if (PortInGroup(r.groups[g], port)) return g;
    }
    return -1;
}

// Sections 10 to 13 of a sender element: other parameters, picture, port
// groups and brightness. Port groups come before brightness so that the
// per-port brightness lands on the groups of the file.
void ReadOtherSenderParam(const QDomElement& P, CSender& s) {
    // Each section is applied only when its element is present, so a file without it leaves the
    // sender's current values alone. The values go straight into the sender through its setters;
    // no result is returned.
    const QDomElement other = Child(P, "OtherParam");
    const QDomElement adv = Child(other, "AdvancedParam");
    if (!adv.isNull()) ReadAdvancedParam(adv, s, false);
    const QDomElement hdr = Child(other, "HDRSet");
    if (!hdr.isNull()) {
        s.SetHDREnable(SwitchOf(hdr, "HDROnOff"));
        s.SetHDRStatus(IntOf(hdr, "NewHdrState"));
        s.SetHDRDynamicCali(SwitchOf(hdr, "bHDRDynamicCali"));
        // The first "HDRClrTrans" is found by both reads.
        s.SetColorSpaceTransMode(ETrasSpaceMode(IntOf(hdr, "HDRClrTrans")));
        // Members the file does not carry keep the sender's values.
        SExactColorParam ex;
        // The record is fetched from the sender, changed and stored whole by SetExactColorInfo.
        // Starting from an empty record instead would wipe the members that have no element in the
        // format.
        s.GetExactColorInfo(ex);
        ex.bExactColor = SwitchOf(hdr, "HDREnableExactColorManage");
        ex.colorMode = uint8_t(IntOf(hdr, "HDRClrMode"));
        ex.bKnown = uint8_t(IntOf(hdr, "HDRKnown"));
        ex.colorTransform = uint8_t(IntOf(hdr, "HDRClrTrans"));
        ex.ledBrightness = int16_t(IntOf(hdr, "HDRLedBrightness"));
        for (int c = 0; c < 4; ++c) {
            const QString pre = kColourPrefix[c];
            SColorPrimary& p = ex.primaries[c];
            p.luminance = FloatOf(hdr, pre + "HDRClrAndLumin");
            p.lumX = FloatOf(hdr, pre + "HDRClrAndLuminX");
            p.lumY = FloatOf(hdr, pre + "HDRClrAndLuminY");
            p.spaceX = FloatOf(hdr, pre + "HDRClrSpaceX");
            p.spaceY = FloatOf(hdr, pre + "HDRClrSpaceY");
        }
        ex.preScreenMode = uint8_t(IntOf(hdr, "CaliPreScreenMode"));
        for (int c = 0; c < 4; ++c) {
            const QString pre = QString("CaliPreScreen%1_").arg(kPreScreenName[c]);
            ex.preScreen[c].luminance = FloatOf(hdr, pre + "L");
            ex.preScreen[c].lumX = FloatOf(hdr, pre + "X");
            ex.preScreen[c].lumY = FloatOf(hdr, pre + "Y");
        }
        s.SetExactColorInfo(ex);
    }

    const QDomElement pic = Child(P, "PictureParam");
    if (!pic.isNull()) {
        s.SetPicAdjEnable(Child(pic, "Flags").text() == "1");
        // The file holds hue as a signed number with two decimals, the sender as hundredths
        // shifted by 3000. A text of -12.5 becomes -1250 + 3000 = 1750, and the export turns 1750
        // back into (1750 - 3000) / 100 = -12.5. The two formulas must change together.
        s.SetHueValue(TruncToInt(FloatOf(pic, "Hue") * 100.0f + 3000.0f));
        s.SetSatuValue(TruncToInt(FloatOf(pic, "Saturation") * 100.0f));
        // The sender's value lies 30 above the one in the file, so -30 is stored as 0. The sum is
        // made in 64 bits because adding 30 to an int near its upper limit would overflow before
        // ClampInt sees it.
        s.SetBrightCompValue(ClampInt(int64_t(IntOf(pic, "Brightness")) + 30));
        s.SetContrastValue(TruncToInt(FloatOf(pic, "Contrast") * 100.0f));
    }

    const QDomElement pg = Child(P, "PortGroupParam");
    if (!pg.isNull()) {
        SPortGroupParam groups;
        // Groups are changed on top of the sender's own record: a missing "PortN" element keeps
        // that group as it was, and so do the groups from index 8 on, which the file does not
        // carry.
        s.GetPortGroupInfo(groups);
        groups.bEnable = SwitchOf(pg, "bEnablePortGroup");
        // The count comes from the file and may be anything, so it is held to the range the record
        // can index. A negative count becomes 0, which means that no port finds a group later on.
        groups.validCount = std::clamp(IntOf(pg, "ValidPortCount"), 0, PORT_GROUP_COUNT);
        for (int g = 0; g < 8; ++g) {
            const QDomElement e = Child(pg, QString("Port%1").arg(g));
            if (e.isNull()) continue;
            SPortGroupEntry& entry = groups.groups[g];
            entry.name =
                QString::fromUtf8(Utf8Cut(Child(e, "GroupName").text(), PORT_GROUP_NAME_BYTES));
            // The mask text is a row of hexadecimal bytes parted by white space, the first for
            // ports 0 to 7. "05 01" selects ports 0, 2 and 8. simplified() lets tabs, line breaks
            // and repeated spaces pass as one separator. Surplus pieces are dropped, an unreadable
            // piece counts as 0, and with too few pieces the remaining bytes keep the sender's
            // bits.
            const QStringList pieces =
                Child(e, "GroupFlag").text().simplified().split(' ', Qt::SkipEmptyParts);
            for (int k = 0; k < pieces.size() && k < PORT_GROUP_MASK_BYTES; ++k)
                entry.portFlags[k] = uint8_t(pieces[k].toInt(nullptr, 16));
        }
        // This store has to happen before the "PortBright" block, which fetches the record again
        // and looks up each port in the masks just read.
        s.SetPortGroupInfo(groups);
    }

    const QDomElement b = Child(P, "BrightParam");
    if (b.isNull()) return;
    // Brightness is a fraction in the file and hundredths in the sender: 0.5 becomes 50. The
    // per-port values below use the same scale.
    s.SetBrightness(TruncToInt(FloatOf(b, "SCBright") * 100.0f));
    s.SetAdjByColorTemp(SwitchOf(b, "bAdjByColorTemp"));
    s.SetColorTempValue(IntOf(b, "SCColorTemp"));
    // The switch from the file has already been set above, so this test must follow it to have the
    // last word. A colour temperature of zero or less turns the adjustment off for the sender and
    // also clears the check kept in the runtime data, which is shared beyond this one sender.
    if (s.GetColorTempValue() <= 0) {
        s.SetAdjByColorTemp(false);
        GetRuntimeData()->SetModifyColorTempCheck(false);
    }
    const QDomElement ports = Child(b, "PortBright");
    if (!ports.isNull()) {
        SPortGroupParam groups;
        s.GetPortGroupInfo(groups);
        // The map is keyed by port number, and value(n) yields a null element for a port the file
        // leaves out, which the loop skips.
        const QMap<int, QDomElement> found = Numbered(ports, "Port", s.GetPortCount(), 0);
        for (int n = 0; n < s.GetPortCount(); ++n) {
            const QDomElement e = found.value(n);
            if (e.isNull() || groups.validCount <= 0) continue;
            // Brightness is stored per group though the file gives it per port, so several ports
            // may write the same group and the highest port number wins. With ports 0 and 1 in
            // group 0 and texts 0.5 and 0.75, the group ends at 75. A port in no valid group has
            // nowhere to put its value, which is dropped.
            const int g = FirstGroupOfPort(groups, n);
            if (g >= 0)
                groups.groups[g].brightness = int16_t(TruncToInt(e.text().toFloat() * 100.0f));
        }
        s.SetPortGroupInfo(groups);
    }
    const int r = IntOf(b, "curColorRGB_R");
    const int g = IntOf(b, "curColorRGB_G");
    const int bl = IntOf(b, "curColorRGB_B");
    // The three components stand or fall together: 255, 128, 300 does not become a clamped colour
    // but the invalid QColor().
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    s.SetCurColorRGB(inRange(r) && inRange(g) && inRange(bl) ? QColor(r, g, bl) : QColor());
}

}  // namespace

// Appends a child whose text is the value and returns a handle to it. QDomElement shares its node,
// so whatever is later added through the returned handle shows up in the document. Children stand
// in the order of the calls, which matters where one name is written twice under the same parent.
QDomElement CProjectData::InsertChildNode(QDomDocument& doc, QDomElement& parent, QString name,
                                          QString text) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// Decodes the octal text of "NetIP". The digits are walked from the right, each weighing 8 to the
// power of its position: "17" gives 7 + 1 * 8 = 15. A digit 8 or 9 anywhere makes the whole result
// 0, and so does an empty text. Other characters add nothing but still take up a position, so
// "1-7" gives 7 + 64 = 71.
unsigned int CProjectData::GetIntFromOctString(QString text) {
    text = text.trimmed();
    uint64_t sum = 0;
    const int n = text.size();
    for (int k = 0; k < n; ++k) {
        bool ok = false;
        const unsigned digit = QString(text.at(n - 1 - k)).toUInt(&ok, 10);
        if (!ok) continue;  // not a digit: adds nothing
        if (digit >= 8) return 0;
        // Only the low 32 bits are kept: from the twelfth digit on a weight
        // is a multiple of 2^33 and adds nothing.
        if (k <= 10) sum = (sum + (uint64_t(digit) << (3 * k))) & 0xFFFFFFFFu;
    }
    return static_cast<unsigned int>(sum);
}

// Writes one file for all prepared senders when the id is null, or for the one sender named by the
// id. The root attributes steer the later import: "CheckValue" 1 marks the layout with several
// senders, "bSpecifyIP" records whether senders are to be matched by address, and "ProcessorCount"
// tells how many numbered elements to look for.
bool CProjectData::ExportMutiSenderParam(QString path, QUuid id) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("SenderParams");
    doc.appendChild(root);

    SImpExpPrepareInfo prepared;
    GetRuntimeData()->GetImpExpPrepareInfo(prepared);
    root.setAttribute("CheckValue", "1");
    root.setAttribute("bSpecifyIP", Flag(prepared.bSpecifyIP));
    // The count is the length of the prepared list, not the number of elements written. Since
    // elements are numbered by list position, an import counting up to this value still reaches
    // the last one when an earlier entry was skipped.
    root.setAttribute("ProcessorCount",
                      id.isNull() ? Int(int(prepared.onlineIndex.size())) : QString("1"));

    ExportPrepared(doc, root, prepared.onlineIndex, id, [this, &doc](QDomElement& p, CSender* s) {
        WriteSingleSenderParam(doc, &p, s);
    });
    return SaveDocumentFile(doc, path);
}

// Fills the element with the settings of one sender. Most optional sections are guarded by a
// support flag of the sender, some by the success of the getter as well, and a section left out
// makes ReadSingleSenderParam keep what the target has. The reader looks elements up by name, so
// every name, spelling and start number here must match the one used there. A null element or
// sender writes nothing.
void CProjectData::WriteSingleSenderParam(QDomDocument& doc, QDomElement* element,
                                          CSender* sender) {
    if (!element || !sender) return;
    QDomElement& P = *element;
    CSender& s = *sender;
    SSupportOptionsInfo sup;
    s.GetProcessorSupportInfo(sup);
    const bool* f = sup.flags;
    auto put = [&doc](QDomElement& parent, const QString& name, const QString& text) {
        return InsertChildNode(doc, parent, name, text);
    };
    auto container = [&doc](QDomElement& parent, const QString& name) {
        QDomElement e = doc.createElement(name);
        parent.appendChild(e);
        return e;
    };

    // 1. identity
    put(P, "SenderType", Int(s.GetProcessorType()));
    put(P, "DeviceClass", Int(s.GetDeviceClass()));
    put(P, "NetIP", Oct(s.GetNetSenderIP()));

    // 2. inputs
    SenderVideoInfo video;
    if (f[eSupReduceToFull] && s.GetSenderVideoInfo(&video)) {
        QDomElement in = container(P, "InputParam");
        int number = 0;
        // Unused slots are skipped and the rest numbered without gaps: used slots 0 and 2 become
        // "Vedio1" and "Vedio2", and an import puts them into slots 0 and 1. The slot position is
        // thus not preserved; the input is identified by "InputNum".
        for (const SVideoInputEntry& e : video.entries) {
            if (e.inputNumber < 1 || e.inputNumber > 254) continue;
            QDomElement v = container(in, QString("Vedio%1").arg(++number));
            put(v, "InputNum", Int(e.inputNumber));
            put(v, "Flags", Flag(e.bRange));
        }
    }

    // 3. output canvas and layer windows
    {
        QDomElement out = container(P, "OutputParam");
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        s.GetLayerInfo(layers.data());
        int number = 0;
        for (const SLayerWndParam& w : layers) {
            // A window without area counts as unused. The remaining windows are numbered from 1
            // without gaps, so their order survives an export and import but their index may not.
            if (w.rect.width() == 0 || w.rect.height() == 0) continue;
            QDomElement l = container(out, QString("Layer%1").arg(++number));
            put(l, "sourceType", Int(w.sourceType));
            // These four values exist for device class 4 alone. The reader makes the same test
            // against the class it has just taken from the file, so both sides agree on which
            // elements belong to a layer.
            if (s.GetDeviceClass() == 4) {
                put(l, "slotNum", Int(w.slotNumber));
                put(l, "sourceIndex", Int(w.sourceIndex));
                put(l, "bShowTitle", Flag(w.flags[0]));
                put(l, "wndSizeState", Int(w.wndSizeState));
            }
            put(l, "InputNum", Int(w.sourceType));
            put(l, "Alpha", UInt(uint32_t(w.alpha)));
            // Two switches are packed into one number: flags[1] is bit 1 and flags[2] is bit 2.
            // Both on give 6, the second alone gives 4. The reader unpacks them with shifts by 1
            // and 2.
            put(l, "Scaler", Int((w.flags[1] ? 2 : 0) + (w.flags[2] ? 4 : 0)));
            // Positions and sizes are converted to unsigned before they are written, so a window
            // starting at x = -1 is passed on as 4294967295.
            put(l, "X", UInt(uint32_t(w.rect.x())));
            put(l, "Y", UInt(uint32_t(w.rect.y())));
            put(l, "Width", UInt(uint32_t(w.rect.width())));
            put(l, "Height", UInt(uint32_t(w.rect.height())));
            put(l, "originalX", UInt(uint32_t(w.originalRect.x())));
            put(l, "originalY", UInt(uint32_t(w.originalRect.y())));
            put(l, "originalWidth", UInt(uint32_t(w.originalRect.width())));
            put(l, "originalHeight", UInt(uint32_t(w.originalRect.height())));
        }
        put(out, "CanvasSizeW", Int(s.GetCanvasSize().width()));
        put(out, "CanvasSizeH", Int(s.GetCanvasSize().height()));
    }

    // 4. split lines; counts the record cannot hold leave the section empty
    // but do not end the sender's element.
    if (f[eSupSplitLine]) {
        QDomElement lines = container(P, "outputSpiltLineParamRoot");
        SCuttingLineParam c;
        s.GetCuttingLineInfo(c);
        // The counts are used as loop limits over hPos and vPos below, so they are checked before
        // any position is read. One count too large drops both directions and the show switch as
        // well.
        if (c.hCount <= CUTTING_LINE_MAX && c.vCount <= CUTTING_LINE_MAX) {
            put(lines, "outputSpiltLineShow", Flag(c.bShow));
            put(lines, "outputSpiltLineHLineCount", Int(c.hCount));
            put(lines, "outputSpiltLineVLineCount", Int(c.vCount));
            for (int k = 0; k < c.hCount; ++k)
                put(lines, QString("outputSpiltLineHParamRootBase%1").arg(k + 1), Int(c.hPos[k]));
            for (int k = 0; k < c.vCount; ++k)
                put(lines, QString("outputSpiltLineVParamRootBase%1").arg(k + 1), Int(c.vPos[k]));
        }
    }

    // 5. crop and joint
    SenderVideoInputClip clip;
    if (f[eSupLayerCut] && s.GetInputClipInfo(&clip)) {
        QDomElement crop = container(P, "CropParam");
        // Crop elements are numbered from 0, unlike inputs and layers, which start at 1. The
        // "EDID" elements further down start at 0 too, and the reader's loops follow the same
        // split.
        int number = 0;
        for (const SVideoClipEntry& e : clip.entries) {
            if (e.inputNumber < 1 || e.inputNumber > 254) continue;
            QDomElement c = container(crop, QString("CropHDMI%1").arg(number++));
            put(c, "InputNum", Int(e.inputNumber));
            put(c, "bClip", Flag(e.bClip));
            put(c, "bEdgeBlack", Flag(e.bBlackEdge));
            put(c, "X", Int(e.x));
            put(c, "Y", Int(e.y));
            put(c, "Width", Int(e.width));
            put(c, "Height", Int(e.height));
        }
        SenderJointOffset joint;
        // The joint is nested in the crop section, so it is written only for a sender that
        // supports layer cutting and delivers its clip record. The reader likewise looks for
        // "Joint0" inside "CropParam".
        if (s.GetInputJointOffsetInfo(&joint)) {
            QDomElement j = container(crop, "Joint0");
            put(j, "JointInputNum", Int(joint.jointInput));
            put(j, "JointDesWidth", Int(joint.dstWidth));
            put(j, "JointDesHeight", Int(joint.dstHeight));
            put(j, "VideoCnt", Int(joint.videoCount));
            for (int k = 0; k < 4; ++k) {
                const SJointDvi& d = joint.dvi[k];
                QDomElement e = container(j, QString("DVI%1").arg(k + 1));
                put(e, "DVIInputNum", Int(d.inputNumber));
                put(e, "CropFlags", Flag(d.bCrop));
                put(e, "DVIXSrc", Int(d.srcX));
                put(e, "DVIYSrc", Int(d.srcY));
                put(e, "DVIXDes", Int(d.dstX));
                put(e, "DVIYDes", Int(d.dstY));
                put(e, "Width", Int(d.width));
                put(e, "Height", Int(d.height));
            }
        }
    }

    // 6. EDID
    SenderEDID edid;
    // No support flag guards this section; whether it appears depends on the getter alone.
    if (s.GetInputEDIDInfo(&edid)) {
        QDomElement ed = container(P, "EdidParam");
        int number = 0;
        for (const SEdidEntry& e : edid.entries) {
            if (e.inputNumber < 1 || e.inputNumber > 254) continue;
            QDomElement c = container(ed, QString("EDID%1").arg(number++));
            put(c, "InputNum", Int(e.inputNumber));
            put(c, "Rate", Int(e.rate));
            put(c, "RateConversion", Int(e.rateConversion));
            put(c, "Width", Int(e.width));
            put(c, "Height", Int(e.height));
            put(c, "Flags", Int(e.flags));
            put(c, "Standard", Flag(e.standard));
            put(c, "PCLink", Flag(e.pcLink));
            put(c, "NoteByCal", Flag(e.byCalculation));
        }
    }

    // 7. Art-Net; every group writes its maximum before its minimum
    SenderDMX dmx;
    if (f[eSupArtnet] && s.GetDMX(dmx)) {
        QDomElement a = container(P, "ArtNetParam");
        QDomElement addr = container(a, "ArtNetAddress");
        put(addr, "NetAddress", Int(dmx.netAddress));
        put(addr, "SubNetAddress", Int(dmx.subNetAddress));
        put(addr, "Universe", Int(dmx.universe));
        QDomElement b = container(a, "Bright");
        put(b, "BrightEnable", Flag(dmx.brightness.bEnable));
        put(b, "BrightChannel", Int(dmx.brightness.channel));
        put(b, "BrightMax", Int(dmx.brightnessMax));
        put(b, "BrightMin", Int(dmx.brightnessMin));
        QDomElement c = container(a, "QColor");
        put(c, "RGBEnable", Flag(dmx.rgb.bEnable));
        // The rgb member supplies the switch shared by the three colours and also the channel of
        // red. Green and blue have channels of their own in separate members.
        put(c, "RChannel", Int(dmx.rgb.channel));
        put(c, "RMax", Int(dmx.rMax));
        put(c, "RMin", Int(dmx.rMin));
        put(c, "GChannel", Int(dmx.gChannel));
        put(c, "GMax", Int(dmx.gMax));
        put(c, "GMin", Int(dmx.gMin));
        put(c, "BChannel", Int(dmx.bChannel));
        put(c, "BMax", Int(dmx.bMax));
        put(c, "BMin", Int(dmx.bMin));
        QDomElement t = container(a, "ColorTemperature");
        put(t, "ColorTempEnable", Flag(dmx.colorTemp.bEnable));
        put(t, "ColorTempChannel", Int(dmx.colorTemp.channel));
        put(t, "ColorTempMax", Int(dmx.colorTempMax));
        put(t, "ColorTempMin", Int(dmx.colorTempMin));
        // These five groups consist of a switch and a channel without limits. The group name
        // doubles as the prefix of its children, so "Hue" yields "HueEnable" and "HueChannel". The
        // reader has a matching table; a new group must be added to both.
        const struct {
            const char* group;
            const SDmxChannel& ch;
        } pairs[] = {{"TestMode", dmx.testMode},
                     {"Hue", dmx.hue},
                     {"Saturation", dmx.saturation},
                     {"BrightComp", dmx.brightComp},
                     {"Contrast", dmx.contrast}};
        for (const auto& g : pairs) {
            QDomElement e = container(a, g.group);
            put(e, QString("%1Enable").arg(g.group), Flag(g.ch.bEnable));
            put(e, QString("%1Channel").arg(g.group), Int(g.ch.channel));
        }
    }

    // 8. 3D
    if (f[eSup3D] || f[eSupNew3D]) {
        Sender3D d3;
        s.Get3D(d3);
        QDomElement e = container(P, "Set3DParam");
        put(e, "Set3DEnable", Flag(d3.bEnable));
        // The switch is stored inverted, and the reader inverts it again. Dropping the negation on
        // one side would swap the eye order on every round trip.
        put(e, "Set3DbRightFirt", Flag(!d3.bRightFirst));
        put(e, "Set3DDelayTime", UInt(uint32_t(d3.delayTime)));
        put(e, "Set3DMode", Int(d3.mode));
        QDomElement off = container(e, "Set3DRightEyeOffset");
        put(off, "OffsetHX", Int(d3.rightOffsetH));
        put(off, "OffsetVY", Int(d3.rightOffsetV));
        // The eight right-eye numbers count from 1, while the layer signals below count from 0.
        // The sources right[0] to right[3] therefore appear twice, as "RightNumber1" to
        // "RightNumber4" and as "layerRightSignal0" to "layerRightSignal3"; right[4] to right[7]
        // have just the first form.
        for (int k = 0; k < 8; ++k)
            put(off, QString("RightNumber%1").arg(k + 1), Int(d3.right[k].sourceType));
        for (int i = 0; i < 4; ++i) {
            put(e, QString("layerLeftSignal%1").arg(i), Int(d3.left[i].sourceType));
            put(e, QString("layerRightSignal%1").arg(i), Int(d3.right[i].sourceType));
        }
    }

    // 9. audio
    if (f[eSupInputAudio]) WriteAudioParam(doc, P, s);

    // 10. other parameters
    {
        QDomElement other = container(P, "OtherParam");
        QDomElement adv = container(other, "AdvancedParam");
        WriteAdvancedParam(doc, adv, s, f, false);

        QDomElement hdr = container(other, "HDRSet");
        if (f[eSupHDR]) {
            put(hdr, "HDROnOff", Flag(s.IsHDREnable()));
            put(hdr, "NewHdrState", Int(s.GetHDRStatus()));
            // This must be written before the element of the same name in the exact colour block,
            // because the reader takes the first one found. With eSupHDR set, that is the colour
            // space mode; without it, the colorTransform value written below is the only one.
            put(hdr, "HDRClrTrans", Int(s.GetColorSpaceTransMode()));
            put(hdr, "bHDRDynamicCali", Flag(s.IsHDRDynamicCali()));
        }
        // Any one of the three flags brings in the complete exact colour block, since all its
        // values come from the same record.
        if (f[eSupExactColor] || f[eSupScreenColorAndBrt] || f[eSupColorSpace]) {
            SExactColorParam ex;
            s.GetExactColorInfo(ex);
            put(hdr, "HDRClrMode", Int(ex.colorMode));
            put(hdr, "HDRKnown", Flag(ex.bKnown));
            put(hdr, "HDREnableExactColorManage", Flag(ex.bExactColor));
            put(hdr, "HDRLedBrightness", Int(int16_t(ex.ledBrightness)));
            put(hdr, "HDRClrTrans", Flag(ex.colorTransform));
            for (int c = 0; c < 4; ++c) {
                const QString pre = kColourPrefix[c];
                const SColorPrimary& p = ex.primaries[c];
                put(hdr, pre + "HDRClrAndLumin", Real(p.luminance));
                put(hdr, pre + "HDRClrAndLuminX", Real(p.lumX));
                put(hdr, pre + "HDRClrAndLuminY", Real(p.lumY));
                put(hdr, pre + "HDRClrSpaceX", Real(p.spaceX));
                put(hdr, pre + "HDRClrSpaceY", Real(p.spaceY));
            }
            put(hdr, "CaliPreScreenMode", Flag(ex.preScreenMode));
            for (int c = 0; c < 4; ++c) {
                const QString pre = QString("CaliPreScreen%1_").arg(kPreScreenName[c]);
                put(hdr, pre + "L", Real(ex.preScreen[c].luminance));
                put(hdr, pre + "X", Real(ex.preScreen[c].lumX));
                put(hdr, pre + "Y", Real(ex.preScreen[c].lumY));
            }
        }
    }

    // 11. picture
    if (f[eSupPictureAdj]) {
        QDomElement pic = container(P, "PictureParam");
        put(pic, "Flags", Flag(s.IsPicAdjEnable()));
        // The offset is removed in 64 bits before the division, so a hue near the lower int limit
        // cannot overflow. The inverse stands in ReadOtherSenderParam.
        put(pic, "Hue", Real(float(int64_t(s.GetHueValue()) - 3000) / 100.0f));
        put(pic, "Saturation", Real(float(s.GetSatuValue()) / 100.0f));
        put(pic, "Brightness", Int(ClampInt(int64_t(s.GetBrightCompValue()) - 30)));
        put(pic, "Contrast", Real(float(s.GetContrastValue()) / 100.0f));
    }

    // 12. brightness: each port takes the brightness of the first valid group
    // holding it, 1 when none does.
    {
        QDomElement b = container(P, "BrightParam");
        put(b, "SCBright", Real(float(s.GetBrightness()) / 100.0f));
        put(b, "SCColorTemp", Int(s.GetColorTempValue()));
        put(b, "bAdjByColorTemp", Flag(s.IsAdjByColorTemp()));
        QDomElement ports = container(b, "PortBright");
        SPortGroupParam groups;
        s.GetPortGroupInfo(groups);
        // Every port of the sender gets an element, whether or not the port group section is
        // written. A group brightness of 75 is repeated as 0.75 for each port whose first valid
        // group it is.
        for (int n = 0; n < s.GetPortCount(); ++n) {
            const int g = FirstGroupOfPort(groups, n);
            const float bright =
                g < 0 ? 1.0f : float(int16_t(groups.groups[g].brightness)) / 100.0f;
            put(ports, QString("Port%1").arg(n), Real(bright));
        }
        const QColor balance = s.GetCurColorRGB();
        put(b, "curColorRGB_R", Int(balance.red()));
        put(b, "curColorRGB_G", Int(balance.green()));
        put(b, "curColorRGB_B", Int(balance.blue()));
    }

    // 13. colour grading
    if (f[eSupColorCube]) SaveColorCubeParam(doc, &P, sender, false);
    if (f[eSupColorCurve]) SaveColorCurveParam(doc, &P, sender, false);
    if (f[eSupFrameRemapping]) SaveMultiParam(doc, &P, sender);

    // 14. port groups, always eight whatever the count says
    if (f[eSupPortBrightness]) {
        SPortGroupParam groups;
        s.GetPortGroupInfo(groups);
        // The brightness of a group is not part of this section. It travels through the
        // "PortBright" values, which the import assigns once the masks from here are in place,
        // although this section stands later in the element.
        QDomElement pg = container(P, "PortGroupParam");
        put(pg, "bEnablePortGroup", Flag(groups.bEnable));
        put(pg, "ValidPortCount", Int(groups.validCount));
        for (int g = 0; g < 8; ++g) {
            QDomElement e = container(pg, QString("Port%1").arg(g));
            put(e, "GroupName", GroupNameText(groups.groups[g].name));
            put(e, "GroupFlag", MaskText(groups.groups[g].portFlags, PORT_GROUP_MASK_BYTES));
        }
    }
}

void CProjectData::ExportPrepared(QDomDocument& doc, QDomElement& root,
                                  const std::vector<int>& prepared, QUuid id,
                                  const std::function<void(QDomElement&, CSender*)>& write) {
    // With a null id, -1 is a mere placeholder, since the filter below is then not applied. With
    // an id, only the entry for that sender passes, so a sender outside the prepared list is not
    // written.
    const int wanted = id.isNull() ? -1 : GetScIndexByID(id);
    for (size_t i = 0; i < prepared.size(); ++i) {
        const int index = prepared[i];
        if (!id.isNull() && index != wanted) continue;
        CSender* s = GetSender(index);
        if (!s) continue;
        // numbered by list position, so a skipped entry leaves a gap
        QDomElement p =
            doc.createElement(QString("Processor_%1").arg(id.isNull() ? int(i) + 1 : 1));
        root.appendChild(p);
        write(p, s);
    }
}

// Loads the file, works out the target senders, checks the root attributes and hands over to
// ImportPrepared. m_nImportedSenders is reset before anything can fail, so after an early return
// it reads 0; otherwise it counts the senders read successfully, even if a later one fails and the
// method returns false.
bool CProjectData::ImportMutiSenderParam(QString path, QUuid id) {
    m_nImportedSenders = 0;
    QDomDocument doc;
    if (!LoadDocumentFile(path, doc)) return false;
    QDomElement root = doc.documentElement();
    if (root.isNull()) return false;

    SImpExpPrepareInfo prepared;
    GetRuntimeData()->GetImpExpPrepareInfo(prepared);
    std::vector<int> targets = prepared.onlineIndex;
    // With an id, the prepared list is replaced by that one sender, whether or not it was
    // prepared.
    if (!id.isNull()) targets.assign(1, GetScIndexByID(id));

    const QString check = root.attribute("CheckValue");
    // A "CheckValue" that is present but not 1, including text that is no number, marks a file
    // whose root is itself the sender element. ImportSenderParam loads the path again on its own.
    // A missing attribute does not divert and the file is treated as one with several senders.
    if (!check.isEmpty() && check.toInt() != 1) return ImportSenderParam(path, id);
    const QString specify = root.attribute("bSpecifyIP");
    // A file written for matching by address must not be applied by position, nor the reverse, so
    // its attribute has to agree with the current setting. Without the attribute the current
    // setting decides.
    if (!specify.isEmpty() && (specify.toInt() == 1) != prepared.bSpecifyIP) {
        Inform(QCoreApplication::translate("QObject", "不可导入，无法匹配对应IP的主控参数。"));
        return false;
    }
    int count = 0;
    const QString countText = root.attribute("ProcessorCount");
    // A missing count stays 0, with which the import by position ends successfully without reading
    // anything. A count that is present but below 1 or not numeric is refused.
    if (!countText.isEmpty()) {
        count = countText.toInt();
        if (count < 1) return false;
    }
    return ImportPrepared(root, count, prepared.bSpecifyIP, targets, true,
                          [this, &doc](QDomElement& e, CSender* s) {
                              const uint32_t rc = ReadSingleSenderParam(doc, &e, s);
                              if (rc == 0) ++m_nImportedSenders;
                              return rc;
                          });
}

// Distributes the "Processor_N" elements over the target senders, either by position or by network
// address, and leaves the reading of one element to the callback. The callback returns 0 for
// success. The first other value stops the loop, stays in last and selects the message at the end.
bool CProjectData::ImportPrepared(const QDomElement& root, int count, bool byAddress,
                                  const std::vector<int>& targets, bool zeroAddressMatches,
                                  const std::function<uint32_t(QDomElement&, CSender*)>& read) {
    auto element = [&root](int i) { return Child(root, QString("Processor_%1").arg(i)); };
    uint32_t last = 0;
    auto readInto = [&](QDomElement& e, CSender* s) {
        last = read(e, s);
        return last == 0;
    };
    if (!byAddress) {
        if (targets.empty() || count == 0) return true;
        // Extra elements or extra targets are ignored: with a count of 5 and 3 targets, elements 1
        // to 3 go to targets 0 to 2. A missing element or sender skips its pair without shifting
        // the following ones.
        const int n = std::min(count, int(targets.size()));
        for (int i = 1; i <= n; ++i) {
            QDomElement e = element(i);
            CSender* s = GetSender(targets[size_t(i - 1)]);
            if (e.isNull() || !s) continue;
            if (!readInto(e, s)) break;
        }
    } else {
        std::vector<int> matched;
        for (QDomElement e : Numbered(root, "Processor_", count)) {
            // An element without an address cannot be matched and is passed over. An address of 0
            // is a matter for the caller: with zeroAddressMatches set it may match a sender whose
            // address is 0 as well.
            if (Child(e, "NetIP").isNull()) continue;
            const unsigned int ip = GetIntFromOctString(Child(e, "NetIP").text());
            if (ip == 0 && !zeroAddressMatches) continue;
            // The first target with this address takes the element. If two targets share an
            // address, the second one gets nothing and is reported as missing.
            auto hit = std::find_if(targets.begin(), targets.end(), [&](int index) {
                CSender* s = GetSender(index);
                return s && s->GetNetSenderIP() == ip;
            });
            if (hit == targets.end()) continue;
            if (!readInto(e, GetSender(*hit))) break;
            matched.push_back(*hit);
        }
        QStringList missing;
        int missingCount = 0;
        for (int index : targets) {
            if (std::find(matched.begin(), matched.end(), index) != matched.end()) continue;
            if (++missingCount <= 4) missing << QString::number(index + 1);
        }
        // After a failed read the loop stopped early, so targets not yet reached would be listed
        // wrongly as missing; the failure has its own message below. Missing targets alone are a
        // notice, not an error, unless no target at all was matched. The numbers shown are the
        // sender index plus 1.
        if (missingCount > 0 && last == 0) {
            QString list = missing.join(",");
            if (missingCount > 3) list += "...";
            Inform(
                QCoreApplication::translate("QObject", "主控%1未找到对应IP的主控参数。").arg(list));
            if (matched.empty()) return false;
        }
    }
    // Since both loops stop at the first failure, last is the code of that failure and not of a
    // later success.
    if (last == 0) return true;
    // The senders read before a failed one keep what they took.
    if (last == kNoSenderType) Inform(QCoreApplication::translate("QObject", "导入失败。"));
    if (last == kOtherSenderType)
        Inform(QCoreApplication::translate("QObject", "导入失败，无法导入不同类型主控的参数。"));
    return false;
}

// Reads a file whose root element directly holds the values of one sender. It needs an id that
// leads to a sender; a null id fails before the file is opened.
bool CProjectData::ImportSenderParam(QString path, QUuid id) {
    CSender* sender = id.isNull() ? nullptr : GetSender(GetScIndexByID(id));
    if (!sender) return false;
    QDomDocument doc;
    if (!LoadDocumentFile(path, doc)) return false;
    QDomElement root = doc.documentElement();
    if (root.isNull()) return false;
    const uint32_t rc = ReadSingleSenderParam(doc, &root, sender);
    if (rc == kNoSenderType) Inform(QCoreApplication::translate("QObject", "导入失败。"));
    if (rc == kOtherSenderType)
        Inform(QCoreApplication::translate("QObject", "导入失败，无法导入不同类型主控的参数。"));
    return rc == 0;
}

// Applies one sender element and returns 0, or a code when it is refused. The refusals come before
// the first setter, so a sender of the wrong type stays untouched. An absent section mostly leaves
// the sender as it is, while a present one usually starts from a fresh record and replaces the old
// one whole, entries not named in the file included. Port groups and exact colours instead build
// on the sender's record.
uint32_t CProjectData::ReadSingleSenderParam(QDomDocument& doc, QDomElement* element,
                                             CSender* sender) {
    if (!element || !sender) return 1;
    const QDomElement& P = *element;
    CSender& s = *sender;

    // 1. identity: the class from the file before any other value
    if (Child(P, "SenderType").isNull()) return kNoSenderType;
    if (IntOf(P, "SenderType") != s.GetProcessorType()) return kOtherSenderType;
    // A file without a device class counts as class 2. The class must be set before the layers are
    // read, because the layer loop asks the sender for it to decide whether the four values of
    // class 4 are taken.
    s.SetDeviceClass(Child(P, "DeviceClass").isNull() ? 2 : IntOf(P, "DeviceClass"));
    // The address from the file replaces the sender's own. After matching by address this changes
    // nothing, but an import by position does carry the address over; a missing "NetIP" gives 0.
    s.SetNetSenderIP(GetIntFromOctString(Child(P, "NetIP").text()));

    // 2. inputs, packed from the first slot
    const QDomElement in = Child(P, "InputParam");
    if (!in.isNull()) {
        SenderVideoInfo video;
        // The number in the name decides the slot: "Vedio3" goes to entries[2] even if "Vedio2" is
        // missing. Every possible number is tried, so a gap does not end the search.
        for (int k = 1; k <= 32; ++k) {
            const QDomElement v = Child(in, QString("Vedio%1").arg(k));
            if (v.isNull()) continue;
            video.entries[k - 1].inputNumber = IntOf(v, "InputNum");
            video.entries[k - 1].bRange = SwitchOf(v, "Flags");
        }
        s.SetSenderVideoInfo(&video);
    }

    // 3. layer windows (at most 32) and canvas
    const QDomElement out = Child(P, "OutputParam");
    if (!out.isNull()) {
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        for (int k = 1; k <= LAYER_WND_COUNT_Z; ++k) {
            const QDomElement l = Child(out, QString("Layer%1").arg(k));
            if (l.isNull()) continue;
            SLayerWndParam& w = layers[size_t(k - 1)];
            w.sourceType = IntOf(l, "sourceType");
            if (s.GetDeviceClass() == 4) {
                w.slotNumber = IntOf(l, "slotNum");
                w.sourceIndex = IntOf(l, "sourceIndex");
                w.flags[0] = SwitchOf(l, "bShowTitle");
                w.wndSizeState = int16_t(IntOf(l, "wndSizeState"));
            }
            // This assignment comes after the one from "sourceType" and decides the final value.
            // The export writes the same source under both names, so the two differ only in files
            // from elsewhere.
            w.sourceType = IntOf(l, "InputNum");
            w.alpha = IntOf(l, "Alpha");
            const int scaler = IntOf(l, "Scaler");
            w.flags[1] = (scaler >> 1) & 1;
            w.flags[2] = (scaler >> 2) & 1;
            w.rect = RectOf(IntOf(l, "X"), IntOf(l, "Y"), IntOf(l, "Width"), IntOf(l, "Height"));
            w.originalRect = RectOf(IntOf(l, "originalX"), IntOf(l, "originalY"),
                                    IntOf(l, "originalWidth"), IntOf(l, "originalHeight"));
        }
        s.SetLayerInfo(layers.data());
        const int width = IntOf(out, "CanvasSizeW");
        const int height = IntOf(out, "CanvasSizeH");
        // Both sides must be at least 65, or the canvas is left as it was: 64 by 1080 is ignored
        // as a whole rather than applied in part. The layer windows set above are kept either way.
        if (width >= 65 && height >= 65) s.SetCanvasSize(QSize(width, height));
    }

    // 4. split lines; counts the record cannot hold skip the lines alone
    const QDomElement lines = Child(P, "outputSpiltLineParamRoot");
    if (!lines.isNull()) {
        SCuttingLineParam c;
        c.bShow = SwitchOf(lines, "outputSpiltLineShow");
        c.hCount = IntOf(lines, "outputSpiltLineHLineCount");
        c.vCount = IntOf(lines, "outputSpiltLineVLineCount");
        // The limits guard the writes into hPos and vPos, whose index comes from the file. When
        // either count is too large, the setter is skipped too, so the sender keeps its former
        // split lines and the import goes on.
        if (c.hCount <= CUTTING_LINE_MAX && c.vCount <= CUTTING_LINE_MAX) {
            for (int k = 0; k < c.hCount; ++k)
                c.hPos[k] =
                    int16_t(IntOf(lines, QString("outputSpiltLineHParamRootBase%1").arg(k + 1)));
            for (int k = 0; k < c.vCount; ++k)
                c.vPos[k] =
                    int16_t(IntOf(lines, QString("outputSpiltLineVParamRootBase%1").arg(k + 1)));
            s.SetCuttingLineInfo(c);
        }
    }

    // 5. crop and joint
    const QDomElement crop = Child(P, "CropParam");
    if (!crop.isNull()) {
        SenderVideoInputClip clip;
        for (int k = 0; k < 32; ++k) {
            const QDomElement c = Child(crop, QString("CropHDMI%1").arg(k));
            if (c.isNull()) continue;
            SVideoClipEntry& e = clip.entries[k];
            e.inputNumber = IntOf(c, "InputNum");
            e.bClip = SwitchOf(c, "bClip");
            e.bBlackEdge = SwitchOf(c, "bEdgeBlack");
            e.x = IntOf(c, "X");
            e.y = IntOf(c, "Y");
            e.width = IntOf(c, "Width");
            e.height = IntOf(c, "Height");
        }
        // The clip record is stored even if it found no "CropHDMI" element, which replaces the
        // sender's former crop entries. The joint, by contrast, is changed only when "Joint0"
        // exists.
        s.SetInputClipInfo(&clip);
        const QDomElement j = Child(crop, "Joint0");
        if (!j.isNull()) {
            SenderJointOffset joint;
            joint.jointInput = IntOf(j, "JointInputNum");
            joint.dstWidth = IntOf(j, "JointDesWidth");
            joint.dstHeight = IntOf(j, "JointDesHeight");
            joint.videoCount = IntOf(j, "VideoCnt");
            for (int k = 0; k < 4; ++k) {
                const QDomElement d = Child(j, QString("DVI%1").arg(k + 1));
                if (d.isNull()) continue;
                SJointDvi& v = joint.dvi[k];
                v.inputNumber = IntOf(d, "DVIInputNum");
                v.bCrop = SwitchOf(d, "CropFlags");
                v.srcX = IntOf(d, "DVIXSrc");
                v.srcY = IntOf(d, "DVIYSrc");
                v.dstX = IntOf(d, "DVIXDes");
                v.dstY = IntOf(d, "DVIYDes");
                v.width = IntOf(d, "Width");
                v.height = IntOf(d, "Height");
            }
            s.SetInputJointOffsetInfo(&joint);
        }
    }

    // 6. EDID
    const QDomElement edidRoot = Child(P, "EdidParam");
    if (!edidRoot.isNull()) {
        SenderEDID edid;
        for (int k = 0; k < 32; ++k) {
            const QDomElement c = Child(edidRoot, QString("EDID%1").arg(k));
            if (c.isNull()) continue;
            SEdidEntry& e = edid.entries[k];
            e.inputNumber = IntOf(c, "InputNum");
            e.rate = IntOf(c, "Rate");
            e.rateConversion = IntOf(c, "RateConversion");
            e.width = IntOf(c, "Width");
            e.height = IntOf(c, "Height");
            e.flags = IntOf(c, "Flags");
            e.standard = SwitchOf(c, "Standard");
            e.pcLink = SwitchOf(c, "PCLink");
            e.byCalculation = SwitchOf(c, "NoteByCal");
        }
        s.SetInputEDIDInfo(&edid);
    }

    // 7. Art-Net
    const QDomElement art = Child(P, "ArtNetParam");
    if (!art.isNull()) {
        SenderDMX dmx;
        const QDomElement addr = Child(art, "ArtNetAddress");
        dmx.netAddress = IntOf(addr, "NetAddress");
        dmx.subNetAddress = IntOf(addr, "SubNetAddress");
        dmx.universe = IntOf(addr, "Universe");
        const QDomElement b = Child(art, "Bright");
        dmx.brightness = {SwitchOf(b, "BrightEnable"), IntOf(b, "BrightChannel")};
        dmx.brightnessMax = IntOf(b, "BrightMax");
        dmx.brightnessMin = IntOf(b, "BrightMin");
        const QDomElement c = Child(art, "QColor");
        dmx.rgb = {SwitchOf(c, "RGBEnable"), IntOf(c, "RChannel")};
        dmx.rMax = IntOf(c, "RMax");
        dmx.rMin = IntOf(c, "RMin");
        dmx.gChannel = IntOf(c, "GChannel");
        dmx.gMax = IntOf(c, "GMax");
        dmx.gMin = IntOf(c, "GMin");
        dmx.bChannel = IntOf(c, "BChannel");
        dmx.bMax = IntOf(c, "BMax");
        dmx.bMin = IntOf(c, "BMin");
        const QDomElement t = Child(art, "ColorTemperature");
        dmx.colorTemp = {SwitchOf(t, "ColorTempEnable"), IntOf(t, "ColorTempChannel")};
        dmx.colorTempMax = IntOf(t, "ColorTempMax");
        dmx.colorTempMin = IntOf(t, "ColorTempMin");
        // The table holds references, so assigning through g.ch in the loop fills dmx itself, and
        // this has to be finished before SetDMX. The const on g protects the table entry, not the
        // record it refers to.
        const struct {
            const char* group;
            SDmxChannel& ch;
        } pairs[] = {{"TestMode", dmx.testMode},
                     {"Hue", dmx.hue},
                     {"Saturation", dmx.saturation},
                     {"BrightComp", dmx.brightComp},
                     {"Contrast", dmx.contrast}};
        for (const auto& g : pairs) {
            const QDomElement e = Child(art, g.group);
            g.ch = {SwitchOf(e, QString("%1Enable").arg(g.group)),
                    IntOf(e, QString("%1Channel").arg(g.group))};
        }
        s.SetDMX(dmx);
    }

    // 8. 3D; the layer signals, read last, win over the first four right-eye numbers
    const QDomElement d3e = Child(P, "Set3DParam");
    if (!d3e.isNull()) {
        Sender3D d3;
        d3.bEnable = SwitchOf(d3e, "Set3DEnable");
        d3.bRightFirst = !SwitchOf(d3e, "Set3DbRightFirt");
        d3.delayTime = IntOf(d3e, "Set3DDelayTime");
        d3.mode = IntOf(d3e, "Set3DMode");
        const QDomElement off = Child(d3e, "Set3DRightEyeOffset");
        d3.rightOffsetH = IntOf(off, "OffsetHX");
        d3.rightOffsetV = IntOf(off, "OffsetVY");
        for (int k = 0; k < 8; ++k)
            d3.right[k].sourceType = IntOf(off, QString("RightNumber%1").arg(k + 1));
        for (int i = 0; i < 4; ++i) {
            // The layer signals are cut to 8 bits, so 257 would arrive as 1; the numbers right[4]
            // to right[7], taken from "RightNumber5" to "RightNumber8", are kept in full.
            d3.left[i].sourceType = uint8_t(IntOf(d3e, QString("layerLeftSignal%1").arg(i)));
            d3.right[i].sourceType = uint8_t(IntOf(d3e, QString("layerRightSignal%1").arg(i)));
        }
        s.Set3D(d3);
    }

    // 9. audio, always: a file without it sets the three values to 0
    ReadAudioParam(P, s);

    // Covers the other parameters, picture, port groups and brightness, in that order, which
    // differs from the order in the file.
    ReadOtherSenderParam(P, s);
    // 14. colour grading
    QDomElement cube = Child(P, "ColorCubeParamRoot");
    if (!cube.isNull()) LoadColorCubeParam(doc, cube, sender, false);
    QDomElement curve = Child(P, "ColorCurveParamRoot");
    if (!curve.isNull()) LoadColorCurveParam(doc, curve, sender, false);
    QDomElement multi = Child(P, "DeviceSetParamsMultiRoot");
    if (!multi.isNull()) LoadMultiParam(doc, multi, sender);
    // Reaching this point means that the type matched and the sections were worked through.
    // Skipped sections, a rejected canvas or refused split lines do not show in the result.
    return 0;
}
