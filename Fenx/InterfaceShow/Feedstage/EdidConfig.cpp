/*
 * Builds and keeps one list of signal formats, in which edidFrom tells the device's current format
 * (0), built-in formats (1) and the user's (2) apart. Load keeps entry 0, appends the built-in
 * rows that pass the clock limit and the model conditions, then appends the entries of the XML
 * file. Save goes the other way and writes the entries of origin 2. The filters and size limits
 * read the public model and input codes, so the owner sets those before calling Load or
 * GetVideoLimit. Edits act on the entry at the current index and reach the disk when Save runs.
 */
#include "EdidConfig.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include "ConstantData.h"
#include "EDIDRaw.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "LockedSaveFile.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "XmlDocumentReader.h"
#include "XmlDocumentWriter.h"

using namespace feedstage;

namespace {

// A running number follows the prefix, so the first entry's tag is edidInfoBase0.
const char kEntryPrefix[] = "edidInfoBase";

// Six significant digits hide the float's rounding noise: 59.94f is written as 59.94, not
// 59.9399986.
QString RateText(float value) {
    return QString::number(double(value), 'g', 6);
}

void AddText(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text) {
    QDomElement e = doc.createElement(name);
    e.appendChild(doc.createTextNode(text));
    parent.appendChild(e);
}

QString ChildText(const QDomElement& parent, const QString& name) {
    return parent.firstChildElement(name).text();
}

// A missing element gives empty text, which does not parse and counts as 0. For width that means
// the entry is refused by CheckLoadData; for a front porch 0 is an accepted value.
int ChildInt(const QDomElement& parent, const QString& name) {
    bool ok = false;
    const int v = ChildText(parent, name).toInt(&ok);
    return ok ? v : 0;
}

float ChildFloat(const QDomElement& parent, const QString& name) {
    bool ok = false;
    const float v = ChildText(parent, name).toFloat(&ok);
    return ok ? v : 0.0f;
}

// One built-in row: resolution, size, rate and its index.
struct SDefaultRow {
    // An enResolutionID value. It can repeat: id 18 stands at 30 and at 60 Hz, so RowAllowed
    // answers alike for both rows and the pixel clock limit is what can separate them.
    int id;
    int width;
    int height;
    int rateIndex;
    float rate;
};

// The rows are appended in this order, so it is also the order of the built-in formats in the
// list.
const SDefaultRow kDefaults[] = {
    {0, 800, 600, 8, 60},    {1, 1024, 768, 8, 60},   {3, 1280, 1024, 8, 60},
    {4, 1366, 768, 8, 60},   {6, 1600, 900, 8, 60},   {9, 1920, 1080, 8, 60},
    {10, 1920, 1200, 8, 60}, {11, 2048, 1024, 8, 60}, {12, 2560, 1440, 8, 60},
    {13, 2560, 1600, 8, 60}, {14, 2880, 1800, 8, 60}, {15, 3200, 1800, 8, 60},
    {16, 3200, 1880, 8, 60}, {17, 3840, 1080, 8, 60}, {18, 3840, 2160, 4, 30},
    {18, 3840, 2160, 8, 60}, {19, 4096, 2160, 4, 30}, {19, 4096, 2160, 6, 50},
    {19, 4096, 2160, 8, 60}, {20, 7680, 1080, 8, 60}, {21, 8192, 1080, 8, 60},
};

bool InRange(int v, unsigned hi) {
    // The cast turns -1 into 4294967295, which lies above each limit used here, so one comparison
    // tests both ends.
    return static_cast<unsigned>(v) <= hi;  // a negative value fails
}

}  // namespace

CEdidConfig::CEdidConfig(int slotNum, int sourceIndex, bool outputFormat)
    : m_pEdidRaw(std::make_unique<CEDIDRaw>()),
      m_strConfigPath(GetConfigFileSavePath()),
      m_nSlotNum(slotNum),
      m_nSourceIndex(sourceIndex),
      m_bOutputFormat(outputFormat) {}

CEdidConfig::~CEdidConfig() = default;

QString CEdidConfig::GetConfigFileSavePath() {
    return CConstantData::GetSysConfigDir() + "edid.cfg";
}

// The count is written before the entries, and the loader takes it as the exclusive upper bound of
// their numbers. Two user formats give a count of 2 and the tags edidInfoBase0 and edidInfoBase1.
bool CEdidConfig::Save() {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement top = doc.createElement("inputVideoEdidInfoConfig");
    doc.appendChild(top);
    QDomElement root = doc.createElement("edidInfoRoot");
    top.appendChild(root);
    AddText(doc, root, "edidInfoCount", QString::number(GetUserCustomEdidCount()));
    int n = 0;
    for (const SEdidData& d : m_listEdidData) {
        if (d.edidFrom != 2) continue;
        // The number advances for written entries alone, so skipped built-in formats leave no gaps
        // that would push a tag up to the count or beyond.
        QDomElement e = doc.createElement(kEntryPrefix + QString::number(n++));
        const auto num = [](int v) { return QString::number(v); };
        const auto flag = [](bool v) { return QString(v ? "1" : "0"); };
        // The loader finds these children by name, so each name must match the one read in
        // LoadEdidConfigInfo, while their order is free.
        AddText(doc, e, "edidFrom", num(d.edidFrom));
        // A character the file cannot hold would lose every format at the
        // next start.
        AddText(doc, e, "name", CXmlDocumentWriter::CleanName(d.name));
        AddText(doc, e, "width", num(d.width));
        AddText(doc, e, "height", num(d.height));
        AddText(doc, e, "rateIndex", num(d.rateIndex));
        AddText(doc, e, "rate", RateText(d.rate));
        AddText(doc, e, "colorDepth", num(d.colorDepth));
        AddText(doc, e, "supportRGB", flag(d.supportRGB));
        AddText(doc, e, "supportYCBCR444", flag(d.supportYCBCR444));
        AddText(doc, e, "supportYCBCR424", flag(d.supportYCBCR424));
        AddText(doc, e, "supportYCBCR420", flag(d.supportYCBCR420));
        AddText(doc, e, "standard", num(d.standard));
        AddText(doc, e, "HFrontPorch", num(d.HFrontPorch));
        AddText(doc, e, "VFrontPorch", num(d.VFrontPorch));
        AddText(doc, e, "HSyncWidth", num(d.HSyncWidth));
        AddText(doc, e, "VSyncWidth", num(d.VSyncWidth));
        AddText(doc, e, "HsyncPol", num(d.HsyncPol));
        AddText(doc, e, "VsyncPol", num(d.VsyncPol));
        AddText(doc, e, "HBackPorch", num(d.HBackPorch));
        AddText(doc, e, "VBackPorch", num(d.VBackPorch));
        AddText(doc, e, "HTotal", num(d.HTotal));
        AddText(doc, e, "VTotal", num(d.VTotal));
        AddText(doc, e, "pixelFreq", RateText(d.pixelFreq));
        root.appendChild(e);
    }
    // A file that could not be read holds formats the list lacks: it is kept
    // beside, under a name of its own, before it is written over.
    if (m_bRefusedFile && QFileInfo(m_strConfigPath).isFile()) {
        QString aside = m_strConfigPath + ".unreadable";
        // QFile::copy does not overwrite an existing file, so a free name is searched first:
        // .unreadable, then .unreadable-2, .unreadable-3 and so on.
        for (int k = 2; QFileInfo::exists(aside); ++k)
            aside = m_strConfigPath + QString(".unreadable-%1").arg(k);
        // Without a copy the save stops here, before the file is opened for writing.
        if (!QFile::copy(m_strConfigPath, aside)) return false;
        // The copy now exists, so later saves do not make another.
        m_bRefusedFile = false;
    }
    // Written beside the old file and moved over it once complete: a failed
    // write never leaves the user's formats cut short.
    CLockedSaveFile f(m_strConfigPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    // The XML declaration above promises UTF-8. EncodingFromTextStream makes the document use the
    // stream's codec, so the two have to agree.
    out.setCodec("UTF-8");
    doc.save(out, 4, QDomNode::EncodingFromTextStream);
    // The stream buffers its text; a write error shows in status() only once the buffer has gone
    // to the device, hence the flush before the test.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

// Appends to the list without emptying it, so calling it twice without Load's trimming would
// double the user's formats. Only a file that opens and fails to parse sets the refused flag,
// which tells Save to copy that file aside.
bool CEdidConfig::LoadEdidConfigInfo(QString* reason) {
    if (reason) reason->clear();
    QFile f(m_strConfigPath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(&f, doc, &error, &line)) {
        if (reason) *reason = CXmlDocumentReader::Message(error, line);
        m_bRefusedFile = true;
        return false;
    }
    m_bRefusedFile = false;
    // The first child element of the document element is taken whatever its name; in a saved file
    // that is edidInfoRoot.
    const QDomElement container = doc.documentElement().firstChildElement();
    const int count = ChildInt(container, "edidInfoCount");
    // A missing, unreadable or zero count means no formats, which is still a successful load.
    if (count <= 0) return true;
    // The entries present, by number: a count far above them costs nothing.
    QMap<int, QDomElement> entries;
    const QString prefix = kEntryPrefix;
    for (QDomElement e = container.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (!tag.startsWith(prefix)) continue;
        bool ok = false;
        const int i = tag.mid(prefix.size()).toInt(&ok);
        // Comparing with the number written back accepts one spelling per entry: edidInfoBase7
        // passes, while edidInfoBase007 also parses as 7 and is refused.
        if (!ok || i < 0 || i >= count || QString::number(i) != tag.mid(prefix.size())) continue;
        // For a repeated number the first element in the file wins.
        if (!entries.contains(i)) entries.insert(i, e);
    }
    // QMap iterates by ascending key, so entries are appended by number: 2 comes before 10
    // wherever they stand in the file.
    for (const QDomElement& e : entries) {
        SEdidData d;
        d.edidFrom = ChildInt(e, "edidFrom");
        d.name = CXmlDocumentWriter::CleanName(ChildText(e, "name"));
        d.width = ChildInt(e, "width");
        d.height = ChildInt(e, "height");
        d.rateIndex = ChildInt(e, "rateIndex");
        d.rate = ChildFloat(e, "rate");
        d.colorDepth = ChildInt(e, "colorDepth");
        d.supportRGB = ChildInt(e, "supportRGB") != 0;
        d.supportYCBCR444 = ChildInt(e, "supportYCBCR444") != 0;
        d.supportYCBCR424 = ChildInt(e, "supportYCBCR424") != 0;
        d.supportYCBCR420 = ChildInt(e, "supportYCBCR420") != 0;
        d.standard = ChildInt(e, "standard");
        d.HFrontPorch = ChildInt(e, "HFrontPorch");
        d.VFrontPorch = ChildInt(e, "VFrontPorch");
        d.HSyncWidth = ChildInt(e, "HSyncWidth");
        d.VSyncWidth = ChildInt(e, "VSyncWidth");
        d.HsyncPol = ChildInt(e, "HsyncPol");
        d.VsyncPol = ChildInt(e, "VsyncPol");
        d.HBackPorch = ChildInt(e, "HBackPorch");
        d.VBackPorch = ChildInt(e, "VBackPorch");
        d.HTotal = ChildInt(e, "HTotal");
        d.VTotal = ChildInt(e, "VTotal");
        d.pixelFreq = ChildFloat(e, "pixelFreq");
        // An entry out of range is skipped and the others still load.
        if (CheckLoadData(d)) m_listEdidData.append(d);
    }
    return true;
}

// Refuses a record instead of correcting it. The porch and sync limits equal the ranges of the
// edit dialog: 1023 for horizontal and 63 for vertical front porch and sync width, 4095 for either
// back porch.
bool CEdidConfig::CheckLoadData(SEdidData& d) {
    if (d.width < 64 || d.width > 8192 || d.height < 64 || d.height > 8192) return false;
    // The negated form also refuses NaN, for which both comparisons are false; a plain test for
    // too small or too large would let it through.
    if (!(d.rate >= 1.0f && d.rate <= 240.0f)) return false;
    if (!InRange(d.HFrontPorch, 1023) || !InRange(d.HSyncWidth, 1023)) return false;
    if (!InRange(d.VFrontPorch, 63) || !InRange(d.VSyncWidth, 63)) return false;
    if (!InRange(d.HBackPorch, 4095) || !InRange(d.VBackPorch, 4095)) return false;
    return d.pixelFreq >= 0.0f && d.pixelFreq <= 2400.0f;
}

// Entry 0 is the place of the device's current format, so UpdateCurrentVideoEdidData should fill
// it before the first Load; otherwise the first built-in format lands there. The result speaks for
// the file alone: on false the built-in formats are still in the list. The current index is not
// changed.
bool CEdidConfig::Load(QString* reason) {
    while (m_listEdidData.size() > 1) m_listEdidData.removeLast();
    InitDefaultEdidConfig();
    return LoadEdidConfigInfo(reason);
}

int CEdidConfig::CurrentSender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

int CEdidConfig::ModelOf(int sender) const {
    // Without the logic object the model is -1. RowAllowed then leaves just the rows that need no
    // particular model: ids 9, 10, 12, 15, 17 and 18, plus those an expansion answer admits.
    return g_pSenderLogic ? static_cast<int>(g_pSenderLogic->GetSenderTypeValue(sender)) : -1;
}

bool CEdidConfig::HdmiExpand(int sender) const {
    return g_pFeedstageLogic && g_pFeedstageLogic->IsSupportHDMIEdidExpand(
                                    sender, static_cast<unsigned char>(m_nInputType));
}

bool CEdidConfig::DpExpand(int sender) const {
    return g_pFeedstageLogic && g_pFeedstageLogic->IsSupportDPEdidExpand(
                                    sender, static_cast<unsigned char>(m_nInputType));
}

// Names the conditions a to g first, then maps each resolution id to one of them. Example: model
// 0x20005 with input type 16 makes a true, and with it b and c, so 800x600, 1024x768, 1280x1024
// and 1600x900 are allowed. With input type 32, a, b and c are all false and the four drop out,
// while e still admits 2560x1600 and 2880x1800.
bool CEdidConfig::RowAllowed(int id, int t, bool hdmi, bool dp) const {
    const bool four = t == 0x20005 || t == 0x2000b || t == 0x2001d || t == 0x2001e;
    const bool three = t == 0x20002 || t == 0x20003 || t == 0x20004;
    const bool nine = t == 0x20005 || t == 0x20009 || t == 0x2000a || t == 0x2000b ||
                      t == 0x20013 || t == 0x20017 || t == 0x2001c || t == 0x2001d || t == 0x2001e;
    const bool low = m_nInputType == 16 || m_nInputType == 17 || m_nInputType == 18;
    const bool a = four && low;
    const bool b = a || three;
    const bool c = b || t == 0x2001f;
    const bool d = three || t == 0x2001f;
    const bool e = nine;
    const bool f = hdmi || dp;
    const bool g = t != 0x20005 && t != 0x2001f && dp;
    switch (id) {
        case 0:
            return a;
        case 1:
            return b;
        case 3:
        case 6:
            return c;
        case 4:
        case 11:
            return d;
        case 9:
        case 10:
        case 12:
        case 15:
            return true;
        case 13:
        case 14:
            return e;
        // Model 57 gets 3200x1880 in place of 3840x1080 and 3840x2160; the condition below is the
        // exact opposite.
        case 16:
            return t == 57;
        case 17:
        case 18:
            return t != 57;
        case 19:
            return f;
        case 20:
        case 21:
            return g;
        // Ids 2, 5, 7 and 8, which have no built-in row, end here along with unknown numbers.
        default:
            return false;
    }
}

// Only appends, so a second call without trimming the list would repeat the rows. The sender's
// answers and the clock limit are fetched once, before the loop, because they are the same for all
// rows.
void CEdidConfig::InitDefaultEdidConfig() {
    const int sender = CurrentSender();
    const int t = ModelOf(sender);
    const bool hdmi = HdmiExpand(sender);
    const bool dp = DpExpand(sender);
    const float limit = MaxPixelFreq();
    for (const SDefaultRow& row : kDefaults) {
        SEdidData d;
        d.edidFrom = 1;
        d.width = row.width;
        d.height = row.height;
        d.rateIndex = row.rateIndex;
        d.rate = row.rate;
        d.colorDepth = 0;
        d.supportRGB = d.supportYCBCR444 = d.supportYCBCR424 = d.supportYCBCR420 = false;
        d.standard = 1;
        d.name = GetEdidName(d);
        // The order matters: the timing fills HBlank and VBlank, the pixel clock is worked out
        // from them, and the limit is tested against that clock. 1920x1080 at 60 Hz has totals of
        // 2080 x 1111, so 138.65 MHz, and passes a limit of 165. 3840x2160 at 30 Hz needs about
        // 249 MHz for its active pixels alone and does not.
        CalculateTiming(d);
        CalculatePixelFreq(d);
        if (d.pixelFreq <= limit && RowAllowed(row.id, t, hdmi, dp)) m_listEdidData.append(d);
    }
}

// Asks about any sender, not just the current one, but still uses this object's input type. The
// pixel clock limit is not part of the answer.
bool CEdidConfig::CheckEdidConfig(int senderIndex, enResolutionID id) {
    return RowAllowed(id, ModelOf(senderIndex), HdmiExpand(senderIndex), DpExpand(senderIndex));
}

// Puts a record of origin 0 at the head of the list, replacing what stands there. A record of
// another origin is not stored, yet the current index goes back to 0 in both cases.
void CEdidConfig::UpdateCurrentVideoEdidData(SEdidData& data) {
    if (data.edidFrom == 0) {
        if (m_listEdidData.isEmpty())
            m_listEdidData.append(data);
        else
            m_listEdidData[0] = data;
    }
    m_nCurIndex = 0;
}

// The new entry becomes the current one. Nothing is written to disk here; the caller follows with
// Save.
void CEdidConfig::AddEdidData(SEdidData& data) {
    data.name = CXmlDocumentWriter::CleanName(data.name);
    m_listEdidData.append(data);
    m_nCurIndex = m_listEdidData.size() - 1;
}

// Replaces the whole current record, but only when the stored one is the user's. Otherwise it
// returns without a sign, so a caller that must tell the user checks the origin first.
void CEdidConfig::CompileEdidData(SEdidData& data) {
    if (m_nCurIndex < 0 || m_nCurIndex >= m_listEdidData.size()) return;
    if (m_listEdidData[m_nCurIndex].edidFrom != 2) return;
    m_listEdidData[m_nCurIndex] = data;
}

bool CEdidConfig::DeleteCurrentEdidData() {
    if (m_nCurIndex >= 0 && m_nCurIndex < m_listEdidData.size() &&
        m_listEdidData[m_nCurIndex].edidFrom == 2)
        m_listEdidData.removeAt(m_nCurIndex);
    // After a removal the index points at the entry that moved up. If the last one went, it steps
    // back: with 5 entries and index 4, 4 remain and the index becomes 3. An emptied list leaves
    // -1, which the getters refuse.
    if (m_nCurIndex == m_listEdidData.size()) --m_nCurIndex;
    return Save();
}

// A negative index selects the last entry. An index past the end is stored as given, and the
// getters then return false.
void CEdidConfig::SetCurrentIndex(int index) {
    m_nCurIndex = index >= 0 ? index : m_listEdidData.size() - 1;
}

bool CEdidConfig::GetCurrentEdidConfigData(SEdidData& out) {
    return GetEdidConfigDataByIndex(m_nCurIndex, out);
}

// Hands out a copy, so a change to it reaches the list only through CompileEdidData. On false the
// output is left untouched.
bool CEdidConfig::GetEdidConfigDataByIndex(int index, SEdidData& out) {
    if (index < 0 || index >= m_listEdidData.size()) return false;
    out = m_listEdidData[index];
    return true;
}

// Appends to the caller's list and does not clear it first.
void CEdidConfig::GetAllEdidConfigData(QList<SEdidData>& out) {
    out.append(m_listEdidData);
}

int CEdidConfig::GetUserCustomEdidCount() {
    int n = 0;
    for (const SEdidData& d : m_listEdidData) n += d.edidFrom == 2 ? 1 : 0;
    return n;
}

// Gives names of the form 1920x1080@60Hz,8bit. A depth outside 0 to 2 gets no suffix.
QString CEdidConfig::GetEdidName(SEdidData& d) {
    QString name = QString("%1x%2@%3Hz")
                       .arg(d.width)
                       .arg(d.height)
                       .arg(CModuleDataFeedstage::FloatToStringFrequency(d.rate));
    switch (d.colorDepth) {
        case 0:
            name += ",8bit";
            break;
        case 1:
            name += ",10bit";
            break;
        case 2:
            name += ",12bit";
            break;
        default:
            break;
    }
    return name;
}

// Meant for standards 0 and 1. With any other standard the zeroed result is copied over the
// record, which clears the porches, sync widths and blanking and makes the totals equal to the
// active size, so a custom timing must not be passed through here.
void CEdidConfig::CalculateTiming(SEdidData& d) {
    tagSBlankTiming t = {};
    if (d.standard == 0 || d.standard == 1) {
        tagSCalTimingIn in = {};
        in.width = d.width;
        in.height = d.height;
        in.refresh = d.rate;
        in.interlaced = 0;
        in.reducedBlanking = d.standard == 1 ? 1 : 0;
        in.margins = 0;
        m_pEdidRaw->CalculateTiming(in, &t);
    }
    d.HFrontPorch = t.hFrontPorch;
    d.HSyncWidth = t.hSyncWidth;
    d.HBlank = t.hBlank;
    d.HTotal = d.width + d.HBlank;
    d.VFrontPorch = t.vFrontPorch;
    d.VSyncWidth = t.vSyncWidth;
    d.VBlank = t.vBlank;
    d.VTotal = d.height + d.VBlank;
    // The kind carries both sync signs: V is its upper bit and H its lower. Kind 1 gives V 0 and H
    // 1, the signs of the default reduced blanking record. A kind above 3 leaves the record's
    // signs as they were.
    static const int kV[4] = {0, 0, 1, 1};
    static const int kH[4] = {0, 1, 0, 1};
    if (t.kind <= 3) {
        d.VsyncPol = kV[t.kind];
        d.HsyncPol = kH[t.kind];
    }
    // The back porches come last because they are derived from the blanking, front porch and sync
    // width stored just above.
    d.HBackPorch = CalculateHBackPorch(d.HBlank, d.HFrontPorch, d.HSyncWidth);
    d.VBackPorch = CalculateVBackPorch(d.VBlank, d.VFrontPorch, d.VSyncWidth);
}

// Reads HBlank and VBlank, so those have to be up to date before the call.
void CEdidConfig::CalculatePixelFreq(SEdidData& d) {
    d.pixelFreq = CalculatePixelFreq(d.width, d.HBlank, d.height, d.VBlank, d.rate);
}

float CEdidConfig::CalculatePixelFreq(int width, int hBlank, int height, int vBlank, float rate) {
    return m_pEdidRaw->CalculatePixelFreq(width, hBlank, height, vBlank, rate);
}

int CEdidConfig::CalculateHBackPorch(int blank, int frontPorch, int syncWidth) {
    return m_pEdidRaw->CalculateHBackPorch(blank, frontPorch, syncWidth);
}

int CEdidConfig::CalculateVBackPorch(int blank, int frontPorch, int syncWidth) {
    return m_pEdidRaw->CalculateVBackPorch(blank, frontPorch, syncWidth);
}

// The limit in MHz for the built-in formats. An output has a fixed limit; for an input it follows
// the interface code, and the model matters for codes 16 and 17 alone.
float CEdidConfig::MaxPixelFreq() {
    if (m_bOutputFormat) return 165.0f;
    switch (m_nInputType) {
        case 16:
        case 17:
            return ModelOf(CurrentSender()) == 0x20017 ? 340.0f : 165.0f;
        case 22:
        case 35:
            return 2400.0f;
        case 32:
        case 33:
            return 600.0f;
        default:
            return 165.0f;
    }
}

// Checks DP expansion first, then HDMI expansion, then the table per model. The model is taken
// from m_nSenderType, while the expansion answers are asked for the project's current sender, so
// the owner keeps the two in step.
void CEdidConfig::GetVideoLimit(int& w, int& h) {
    const int p = m_nSenderType;
    const int i = m_nInputType;
    const int sender = CurrentSender();
    const auto set = [&w, &h](int width, int height) {
        w = width;
        h = height;
    };
    // Two models have rules of their own that serve both the expanded and the plain branch. For
    // 0x20005 and 0x20013 the expansion answers therefore never change the limit.
    const auto quarrin = [&] { i == 34 ? set(4096, 2160) : set(8192, 8192); };
    const auto wendrovel = [&] {
        if (i == 16 || i == 17)
            set(4096, 4096);
        else if (i == 32 || i == 33)
            set(8192, 8192);
        else
            set(4095, 2160);
    };
    // Models 0x2001f and 0x20005 pass over this branch even with DP expansion and go on to the
    // HDMI test.
    if (DpExpand(sender) && p != 0x2001f && p != 0x20005) {
        p == 0x20013 ? quarrin() : set(8192, 4096);
        return;
    }
    if (HdmiExpand(sender)) {
        if (p == 0x20005)
            wendrovel();
        else if (p == 0x20013)
            quarrin();
        else
            set(4095, 4095);
        return;
    }
    switch (p) {
        case 0x20002:
            (i == 32 || i == 33 || i == 35) ? set(8192, 8192) : set(4096, 2160);
            break;
        case 0x20003:
        case 0x20004:
            // For these two models the limit depends on whether the format is for an output, not
            // on the input type.
            m_bOutputFormat ? set(8192, 8192) : set(4095, 4095);
            break;
        case 0x20005:
            wendrovel();
            break;
        case 0x20009:
        case 0x2000a:
            if (i == 32 || i == 35)
                set(4095, 4095);
            else if (i == 33)
                set(8192, 4096);
            else
                set(4096, 2160);
            break;
        case 0x2000b:
        case 0x2001d:
        case 0x2001e:
            set(4095, 4095);
            break;
        case 0x20013:
            quarrin();
            break;
        case 0x20017:
            if (i == 32)
                set(4095, 4095);
            else if (i == 18)
                set(3840, 2160);
            else if (i == 17)
                set(3840, 3840);
            else
                set(4095, 2160);
            break;
        case 0x2001f:
            if (i == 16 || i == 17 || i == 32)
                set(4095, 4095);
            else if (i == 33)
                set(8192, 8192);
            else
                set(4095, 2160);
            break;
        // An unknown model gets the smallest general limit.
        default:
            set(4095, 2160);
            break;
    }
}
