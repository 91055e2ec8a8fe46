/*
 * Holds the program's settings in memory and moves them between four files: an XML file with the
 * preferences, an INI file with the page and feature switches, a text list of specified addresses,
 * and the product list, which is opened afresh on each access. The loaders first put in defaults,
 * then what the file holds, and remember the path; Save later writes the XML and INI files back to
 * those paths. The address list is separate: its edits reach the disk through SpecifiedIPsSave.
 * UpdateErrorIPList has to run before IsIPHasError can recognise the machine's own addresses.
 */
#include "ConfigData.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkInterface>
#include <QSet>
#include <QSettings>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "ConstantData.h"
#include "CustomizeConfigData.h"
#include "FenxData.h"
#include "LockedSaveFile.h"
#include "Monitor/MonitorData.h"
#include "ProductDirectorySet.h"
#include "RuntimeData.h"
#include "XmlDocumentReader.h"
#include "XmlDocumentWriter.h"

namespace {

// Also the number of ProjectRecord elements in the XML file, numbered from 1.
constexpr int kMaxProjectRecords = 5;
// Stands in for a stored distance that is outside 8 to 30 or is no number, so it has to lie in
// that range itself.
constexpr double kDefaultAttraction = 20.0;
const char* const kDefaultAccessCode = "539";
const char* const kDefaultPlcIp = "192.168.1.10";

// Page lock elements of "ReadOnlyModeState", in file order.
struct SLockName {
    const char* name;
    EInterfaceDlg page;
};
// XmlSave writes these names and ReadXmlElement matches them exactly, so they are part of the file
// format: correcting a spelling would make existing files lose that page's lock.
const SLockName kLockNames[] = {
    {"DeviceInfomation", enDeviceInfoDlg}, {"Design", enLayoutDesignDlg},
    {"Control", enSenderControlDlg},       {"Blendline", enBlendlineDlg},
    {"Calibration", enCalibrationDlg},     {"GamutAdjustment", enColorBrightDlg},
    {"VideoDesign", enFeedstageDlg},       {"Monitoring", enMonitorDlg},
};

struct SDefaultKey {
    int value;
    const char* description;
};
// The values are Windows virtual-key codes, for example 65 for A and 38 for the up arrow. The
// position in the table is the operation within a mode, and both modes start with the same ten
// keys.
const SDefaultKey kDefaultKeys[10] = {
    {107, "+"},   {109, "-"},   {65, "A"},     {68, "D"},       {38, "UP"},
    {40, "DOWN"}, {37, "LEFT"}, {39, "RIGHT"}, {33, "PAGE UP"}, {34, "PAGE DOWN"},
};

// Searched in both directions, by qt in QKeyValueToVCValue and by vk in HokeyValueVS2Qt, and the
// first match wins; a code entered twice in a column would hide the later pair. Digits, letters
// and F1 to F12 are computed there and need no entry.
struct SKeyPair {
    int qt;
    int vk;
};
// Plus, minus, asterisk and slash map to the keypad codes on purpose.
const SKeyPair kSingleKeys[] = {
    {32, 32},         {39, 222},        {42, 106},        {43, 107},        {45, 109},
    {46, 190},        {47, 111},        {59, 186},        {61, 146},        {91, 219},
    {92, 220},        {93, 221},        {96, 192},        {0x01000012, 37}, {0x01000013, 38},
    {0x01000014, 39}, {0x01000015, 40}, {0x01000016, 33}, {0x01000017, 34}, {0x01000024, 20},
};

// Gives the language used until a settings file names one; a system language outside this list
// ends up as English.
ELanguageType LanguageFromLocale() {
    switch (QLocale().language()) {
        case QLocale::Chinese:
            return enLanguageChinese;
        case QLocale::French:
            return enLanguageFrench;
        case QLocale::Japanese:
            return enLanguageJapanese;
        case QLocale::Korean:
            return enLanguageKorean;
        case QLocale::Portuguese:
            return enLanguagePortuguese;
        case QLocale::Russian:
            return enLanguageRussian;
        case QLocale::Spanish:
            return enLanguageSpanish;
        default:
            return enLanguageEnglish;
    }
}

QString Real(double v) {
    // Six significant digits without trailing zeros: 20.0 becomes "20" and 0.123456789 becomes
    // "0.123457".
    return QString::number(v, 'g', 6);
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString SimpleValue(const QDomElement& e) {
    // The text is the element's first child node. An empty element has none, and the null node
    // gives an empty string, which the callers' toInt turns into 0.
    return e.firstChild().nodeValue();
}

bool Switch(const QDomElement& e) {
    // Only the number 1 switches on; an empty element, "true" or "2" reads as off.
    return SimpleValue(e).toInt() == 1;
}

QString ProductListPath() {
    return CProductDirectorySet::GetRootDir() + "ProductList.ini";
}

// The address of an entry "a.b.c.d(name)": the text before its first "(".
QString EntryAddress(const QString& entry) {
    const int open = entry.indexOf('(');
    return open < 0 ? entry : entry.left(open);
}

// The name: from the first "(" to the last ")", so a name holding ")" stays whole.
QString EntryName(const QString& entry) {
    const int open = entry.indexOf('(');
    if (open < 0) return QString();
    const int close = entry.lastIndexOf(')');
    // Without a closing bracket lastIndexOf answers -1, and the rest of the entry after "(" is
    // taken as the name.
    if (close <= open) return entry.mid(open + 1);
    return entry.mid(open + 1, close - open - 1);
}

unsigned AddressNumber(const QString& address) {
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) return 0;
    return host.toIPv4Address();
}

unsigned AddressWord(const QString& entry) {
    return qbswap(AddressNumber(EntryAddress(entry)));
}

// The first line that Qt's INI reader finds at fault: a section header (its
// first character after blanks "[") without its "]". Lines end at CR, LF or
// CR LF. Counted from 1; 0 when there is none.
int FirstBadIniLine(const QByteArray& data) {
    int line = 1;
    int start = 0;
    // Runs one step past the last byte, so that a last line without a line end is examined too.
    for (int i = 0; i <= data.size(); ++i) {
        if (i < data.size() && data[i] != '\n' && data[i] != '\r') continue;
        const QByteArray text = data.mid(start, i - start).trimmed();
        if (text.startsWith('[') && !text.contains(']')) return line;
        if (i + 1 < data.size() && data[i] == '\r' && data[i + 1] == '\n') ++i;
        start = i + 1;
        ++line;
    }
    return 0;
}

// A settings file that does not parse is kept beside it instead of being lost.
void KeepAside(const QString& path) {
    const QString bad = path + ".bad";
    // QFile::rename does not replace an existing file, so the copy of an earlier failure has to go
    // first; only the latest bad file is kept.
    QFile::remove(bad);
    if (QFile::rename(path, bad)) qDebug() << "settings file kept aside as" << bad;
}

// Writes beside the file and renames over it, so a failed or interrupted write
// leaves the previous file whole. Unbuffered, so that a short write (a full
// disk) is seen here and not lost inside a buffer flush.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    CLockedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // Catches a short write as well as the -1 of an error; returning without commit leaves the
    // previous file in place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

void CConfigData::SUiStyle::SetToDefault() {
    count = 2;
    curIndex = 1;
    // Empties all the slots first, so names and paths beyond the two built-in styles do not
    // survive a reset.
    for (SStyleElement& s : styles) s = SStyleElement();
    styles[0] = {"StyleLight", "Style Light"};
    styles[1] = {"StyleDark", "Style Dark"};
}

CConfigData::CConfigData() {
    m_uiStyle.count = 2;
    m_uiStyle.curIndex = 1;
    m_language = LanguageFromLocale();
    m_pCustomizeConfig = new CCustomizeConfigData;
    // This also sets a key in the product list file, so merely creating the object touches the
    // disk.
    SetToDefault();
}

CConfigData::~CConfigData() {
    delete m_pCustomizeConfig;
}

// Covers the switches that come from the INI file. Load_UI assigns every one of them again, so
// what the file says counts only if Load_UI runs after this.
void CConfigData::ResetFeatureSwitches() {
    m_bSupportAdvancedBlendline = false;
    m_bSupportNormalBlendline = true;
    m_bSupportCalibration = false;
    m_bSupportColorBright = false;
    m_bSupportMonitor = false;
    m_bShowAdvancedBlendline = m_bShowNormalBlendline = m_bShowCalibration = false;
    m_bShowColorBright = m_bShowMonitor = false;
    m_bSupportBaseParamRead = m_bSupportBaseParamSave = true;
    m_bEnableBaseParamRead = m_bEnableBaseParamSave = true;
    m_bSupportNetworkSender = m_bEnableNetworkSender = false;
    m_bSupportDemo = m_bEnableDemo = false;
    m_bSupportRotate = false;
    m_bOnlyNormalCalibration = false;
    m_bSupportGamutPurpleYellowCyan = false;
    m_netPortPercent = 99;
    m_bRotateMode = false;
}

// Resets the preferences in memory without saving them. The recent projects, the specified
// addresses, the current gains, the brightness table and the remembered file paths are left as
// they are.
bool CConfigData::SetToDefault() {
    m_uiStyle.SetToDefault();
    m_bEnableFahrenheit = false;
    m_bAutoSelectLanguage = false;
    m_language = LanguageFromLocale();
    m_bOpenBackupProject = true;
    m_bSupportMutiTileType = true;
    m_bEnableAttraction = true;
    m_bShowGrid = true;
    m_bShowTileSort = false;
    m_attractionDistance = kDefaultAttraction;
    m_detectStrategy = enDsUSBFirst;
    m_bEnableGamutRGB = true;
    m_bEnableGamutAutoCalculate = false;
    m_bBlendlineSheet = false;
    m_bSetEdgePixel = false;
    ResetFeatureSwitches();
    m_bShowPowerSupply = false;
    m_deviceInfoLayoutSize = 40.0f;
    m_beaconMode = 1;
    std::fill(std::begin(m_bReadOnly), std::end(m_bReadOnly), false);
    m_bShowAutoBrightAdjust = false;
    m_customerTileSize = QSize(128, 128);
    m_bSendAfterModify = false;
    m_bPrintWaterMark = true;
    m_bPrintBack = false;
    {
        // The inner block ends the life of the QSettings object here, and its destructor writes
        // the key to the file.
        QSettings list(ProductListPath(), QSettings::IniFormat);
        list.setValue("Setup/PrintWatermark", "Pelluvanta");
    }
    // Both calls get the whole array; the first fills entries 0 to 9, the second 10 to 19.
    SetDefaultHotkeys(m_hotKeys, HOTKEY_COUNT, STM_SEAM);
    SetDefaultHotkeys(m_hotKeys, HOTKEY_COUNT, STM_CALI);
    return true;
}

// Appends an element with a text node and returns it. A QDomElement is a handle to shared data, so
// attributes a caller sets on the returned value end up in the document.
QDomElement CConfigData::InsertChildNode(QDomDocument& doc, QDomElement& parent, QString name,
                                         QString text) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// A false answer means that the defaults are in use and have been saved to the path just tried,
// which XmlLoad remembers even when it fails. A missing file is thereby created.
bool CConfigData::Load(QString path) {
    const bool ok = XmlLoad(path);
    if (!ok) {
        // Has to come before Save, which would write the defaults over the file that failed to
        // parse. A file that does not exist needs no keeping.
        if (!path.isEmpty() && QFileInfo::exists(path)) KeepAside(path);
        SetToDefault();
        Save();
    }
    return ok;
}

// Starts from its own set of values, which are not all those of SetToDefault: EnableGamutRGB, for
// one, is off here and on there. A member that is not reset here keeps its present value when the
// file has no element for it.
bool CConfigData::XmlLoad(QString path) {
    m_xmlPath = path;
    m_bAutoSelectLanguage = false;
    m_language = LanguageFromLocale();
    m_bEnableAttraction = true;
    m_bEnableFahrenheit = false;
    m_detectStrategy = enDsUSBFirst;
    m_bEnableGamutRGB = false;
    m_bEnableGamutAutoCalculate = false;
    m_bBlendlineSheet = false;
    m_bSetEdgePixel = false;
    m_bShowGrid = true;
    m_bShowTileSort = false;
    m_bOpenBackupProject = true;
    m_bSendAfterModify = false;
    // Reading adds to this list, so the records of an earlier load have to go first.
    m_projectRecords.clear();
    std::fill(std::begin(m_bReadOnly), std::end(m_bReadOnly), false);

    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(&file, doc, &error, &line)) {
        qDebug() << "SystemConfig.xml:" << line << error;
        return false;
    }
    // The settings are the children of the first element below the root; the names of these two
    // outer levels are not checked.
    const QDomElement config = doc.documentElement().firstChildElement();
    for (QDomNode n = config.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement()) ReadXmlElement(n.toElement());
    }
    return true;
}

// Takes one element by its tag name. The order of the elements does not matter, a name without a
// branch is passed over, and a missing element leaves its member as XmlLoad found or set it.
void CConfigData::ReadXmlElement(const QDomElement& e) {
    const QString name = e.tagName();
    if (name == "AutoSelectLanguage") {
        m_bAutoSelectLanguage = Switch(e);
    } else if (name == "Language") {
        m_language = static_cast<ELanguageType>(SimpleValue(e).toInt());
    } else if (name == "ShowGrid") {
        m_bShowGrid = Switch(e);
    } else if (name == "ShowTileSort") {
        m_bShowTileSort = Switch(e);
    } else if (name == "BlendlineSheet") {
        m_bBlendlineSheet = Switch(e);
    } else if (name == "SetEdgePixel") {
        m_bSetEdgePixel = Switch(e);
    } else if (name == "DisTime") {
        m_disTime = SimpleValue(e).toUInt();
    } else if (name == "EnableAttraction") {
        m_bEnableAttraction = Switch(e);
    } else if (name == "AttractionDis") {
        const double d = SimpleValue(e).toDouble();
        // "nan" parses as a number but fails every comparison.
        m_attractionDistance = (d >= 8.0 && d <= 30.0) ? d : kDefaultAttraction;
    } else if (name == "EnableFahrenheit") {
        m_bEnableFahrenheit = Switch(e);
    } else if (name == "EnableGamutRGB") {
        m_bEnableGamutRGB = Switch(e);
    } else if (name == "EnableGamutAutoCalculate") {
        m_bEnableGamutAutoCalculate = Switch(e);
    } else if (name == "OpenBackupProject") {
        m_bOpenBackupProject = Switch(e);
    } else if (name == "SendAfterModify") {
        m_bSendAfterModify = Switch(e);
    } else if (name == "SupportMutiTileType") {
        m_bSupportMutiTileType = Switch(e);
    } else if (name == "ShowPowerSupply") {
        m_bShowPowerSupply = Switch(e);
    } else if (name == "StatusboardLayoutSize") {
        // The file holds hundredths, so 4000 means 40. The result is held between 30 and 70; text
        // that is no number reads as 0 and ends up at 30.
        const double size = SimpleValue(e).toDouble() / 100.0;
        m_deviceInfoLayoutSize = static_cast<float>(std::min(70.0, std::max(30.0, size)));
    } else if (name == "BeaconNoBorder") {
        m_beaconMode = SimpleValue(e).toInt() == 1 ? 1 : 2;
    } else if (name == "DetectStrategy") {
        const int s = SimpleValue(e).toInt();
        // A number outside 0 to 2 is no known strategy and must not reach the enum, so it becomes
        // USB first.
        m_detectStrategy = (s >= 0 && s <= 2) ? static_cast<EnHwDetectStrategy>(s) : enDsUSBFirst;
    } else if (name == "CustomerTileSize") {
        m_customerTileSize = QSize(SimpleValue(e.firstChildElement("Width")).toInt(),
                                   SimpleValue(e.firstChildElement("Height")).toInt());
    } else if (name == "ReadOnlyModeState") {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            // A page whose element is missing keeps the unlocked state XmlLoad gave it.
            for (const SLockName& lock : kLockNames)
                if (c.tagName() == lock.name) m_bReadOnly[lock.page] = Switch(c);
        }
    } else if (name == "CurrenGain") {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            for (int i = 0; i < 4; ++i) {
                if (c.tagName() != QString("CurrenGain_%1").arg(i)) continue;
                m_currentGains[i][0] = c.attribute("Red").toFloat();
                m_currentGains[i][1] = c.attribute("Green").toFloat();
                m_currentGains[i][2] = c.attribute("Blue").toFloat();
                // XmlSave writes the tip both as the element's text and as this attribute; the
                // attribute is the one that is read.
                m_currentGainTips[i] = c.attribute("Tip");
            }
        }
    } else if (name.startsWith("ProjectRecord")) {
        const QString record = SimpleValue(e);
        // Records are appended in the order of their elements, so ProjectRecord1 is the oldest.
        // The variant without saving is used because a save in the middle of loading would write
        // half-read settings over the file.
        for (int i = 1; i <= kMaxProjectRecords; ++i)
            if (name == QString("ProjectRecord%1").arg(i) && !record.isEmpty())
                AddProjectRecordNoSave(record, nullptr);
    } else if (name == "BrightTableInfo") {
        m_brightTable.gamma = e.attribute("Gamma").toFloat();
        m_brightTable.sensitivity = e.attribute("Sensitivity").toInt();
        m_brightTable.sensorMin = e.attribute("Sensor_Min").toInt();
        m_brightTable.sensorMax = e.attribute("Sensor_Max").toInt();
        m_brightTable.yStart = e.attribute("YStart").toFloat();
        m_brightTable.yEnd = e.attribute("YEnd").toFloat();
    } else if (name == "VisableAutoBrightAdjust") {
        m_bShowAutoBrightAdjust = SimpleValue(e).toInt() != 0;
    } else if (name == "UiStyleEx") {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.tagName() == "UiCurrent") {
                const int cur = SimpleValue(c).toInt();
                // Checked against the number of styles in memory: with two styles a stored 3
                // becomes 1, the dark style.
                m_uiStyle.curIndex = (cur < 0 || cur >= m_uiStyle.count) ? 1 : cur;
                continue;
            }
            for (int i = 0; i < m_uiStyle.count && i < 5; ++i) {
                if (c.tagName() != QString("UiStyle%1").arg(i)) continue;
                m_uiStyle.styles[i].name = SimpleValue(c);
                m_uiStyle.styles[i].path = c.attribute("Path");
            }
        }
    } else if (name == "HotkeyQT") {
        ReadHotkeys(e);
    }
}

// Builds the whole document in memory and writes it in one go. ReadXmlElement is its counterpart,
// so a new setting needs a line in both, with the same element name.
bool CConfigData::XmlSave(QString path) {
    if (path.isEmpty()) return false;
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("LedControlConfig");
    doc.appendChild(root);
    QDomElement config = doc.createElement("Config");
    root.appendChild(config);

    InsertChildNode(doc, config, "AutoSelectLanguage", Flag(m_bAutoSelectLanguage));
    InsertChildNode(doc, config, "Language", QString::number(static_cast<int>(m_language)));
    InsertChildNode(doc, config, "ShowGrid", Flag(m_bShowGrid));
    InsertChildNode(doc, config, "ShowTileSort", Flag(m_bShowTileSort));
    InsertChildNode(doc, config, "BlendlineSheet", Flag(m_bBlendlineSheet));
    InsertChildNode(doc, config, "SetEdgePixel", Flag(m_bSetEdgePixel));
    InsertChildNode(doc, config, "DisTime", QString::number(m_disTime));
    InsertChildNode(doc, config, "EnableAttraction", Flag(m_bEnableAttraction));
    InsertChildNode(doc, config, "AttractionDis", Real(m_attractionDistance));
    InsertChildNode(doc, config, "EnableFahrenheit", Flag(m_bEnableFahrenheit));
    InsertChildNode(doc, config, "EnableGamutRGB", Flag(m_bEnableGamutRGB));
    InsertChildNode(doc, config, "EnableGamutAutoCalculate", Flag(m_bEnableGamutAutoCalculate));
    InsertChildNode(doc, config, "OpenBackupProject", Flag(m_bOpenBackupProject));
    InsertChildNode(doc, config, "SendAfterModify", Flag(m_bSendAfterModify));
    InsertChildNode(doc, config, "SupportMutiTileType", Flag(m_bSupportMutiTileType));
    InsertChildNode(doc, config, "ShowPowerSupply", Flag(m_bShowPowerSupply));
    // The size is stored in hundredths, 40 as 4000; ReadXmlElement divides by 100 again.
    InsertChildNode(doc, config, "StatusboardLayoutSize",
                    Real(static_cast<double>(m_deviceInfoLayoutSize) * 100.0));
    InsertChildNode(doc, config, "BeaconNoBorder", m_beaconMode == 1 ? "1" : "2");
    InsertChildNode(doc, config, "DetectStrategy",
                    QString::number(static_cast<int>(m_detectStrategy.load())));

    QDomElement size = doc.createElement("CustomerTileSize");
    config.appendChild(size);
    InsertChildNode(doc, size, "Width", QString::number(m_customerTileSize.width()));
    InsertChildNode(doc, size, "Height", QString::number(m_customerTileSize.height()));

    // While monitoring runs every page is locked by it; the user's own locks
    // are the ones monitoring remembered.
    CMonitorData* monitor = GetMonitorData();
    const bool monitoring = monitor && monitor->IsMonitoring();
    QDomElement locks = doc.createElement("ReadOnlyModeState");
    config.appendChild(locks);
    for (const SLockName& lock : kLockNames) {
        const bool locked =
            monitoring ? monitor->GetInterfaceReadOnly(lock.page) : m_bReadOnly[lock.page];
        InsertChildNode(doc, locks, lock.name, Flag(locked));
    }

    QDomElement gains = doc.createElement("CurrenGain");
    config.appendChild(gains);
    for (int i = 0; i < 4; ++i) {
        QDomElement g =
            InsertChildNode(doc, gains, QString("CurrenGain_%1").arg(i), m_currentGainTips[i]);
        CXmlDocumentWriter::SetAttribute(g, "Red", Real(m_currentGains[i][0]));
        CXmlDocumentWriter::SetAttribute(g, "Green", Real(m_currentGains[i][1]));
        CXmlDocumentWriter::SetAttribute(g, "Blue", Real(m_currentGains[i][2]));
        CXmlDocumentWriter::SetAttribute(g, "Tip", m_currentGainTips[i]);
    }

    // All five elements are written each time. With three records the last two are empty, and the
    // reader skips empty ones.
    for (int i = 0; i < kMaxProjectRecords; ++i)
        InsertChildNode(doc, config, QString("ProjectRecord%1").arg(i + 1),
                        i < m_projectRecords.size() ? m_projectRecords.at(i) : QString());

    QDomElement bright = doc.createElement("BrightTableInfo");
    config.appendChild(bright);
    CXmlDocumentWriter::SetAttribute(bright, "Gamma", Real(m_brightTable.gamma));
    CXmlDocumentWriter::SetAttribute(bright, "Sensitivity",
                                     QString::number(m_brightTable.sensitivity));
    CXmlDocumentWriter::SetAttribute(bright, "Sensor_Min",
                                     QString::number(m_brightTable.sensorMin));
    CXmlDocumentWriter::SetAttribute(bright, "Sensor_Max",
                                     QString::number(m_brightTable.sensorMax));
    CXmlDocumentWriter::SetAttribute(bright, "YStart", Real(m_brightTable.yStart));
    CXmlDocumentWriter::SetAttribute(bright, "YEnd", Real(m_brightTable.yEnd));

    InsertChildNode(doc, config, "VisableAutoBrightAdjust", Flag(m_bShowAutoBrightAdjust));

    QDomElement styles = doc.createElement("UiStyleEx");
    config.appendChild(styles);
    InsertChildNode(doc, styles, "UiCount", QString::number(m_uiStyle.count));
    InsertChildNode(doc, styles, "UiCurrent", QString::number(m_uiStyle.curIndex));
    for (int i = 0; i < m_uiStyle.count && i < 5; ++i) {
        QDomElement s =
            InsertChildNode(doc, styles, QString("UiStyle%1").arg(i), m_uiStyle.styles[i].name);
        CXmlDocumentWriter::SetAttribute(s, "Path", m_uiStyle.styles[i].path);
    }

    WriteHotkeys(doc, config);

    QByteArray bytes;
    {
        // The text reaches bytes for certain once the stream is destroyed, hence the inner block
        // ahead of WriteWhole. The codec is set before any output, so the text is encoded as the
        // XML declaration says.
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        stream << CXmlDocumentWriter::ToText(doc, 4, QDomNode::EncodingFromTextStream);
    }
    return WriteWhole(path, bytes);
}

// Writes both files and answers true only if neither failed. A path that was never set counts as
// success, so settings that came from no file are just not written. The two results are taken
// separately, so a failure of the XML file does not keep the INI file from being saved.
bool CConfigData::Save() {
    // Rotate mode hides pages only for this run: the files keep the user's own.
    bool* shows[5];
    RotateHiddenShows(shows);
    if (m_bRotateMode) {
        // Puts the user's own values in for the time of the two writes; they are hidden again
        // right after.
        for (int i = 0; i < 5; ++i) *shows[i] = m_bShowBackup[i];
    }
    const bool xml = m_xmlPath.isEmpty() || XmlSave(m_xmlPath);
    const bool ini = m_iniPath.isEmpty() || Save_UI(m_iniPath);
    if (m_bRotateMode) {
        for (bool* show : shows) *show = false;
    }
    // A file made read-only refuses every save: it is kept for the user to
    // be told once, and told again only after it was once writable.
    QString refused = xml ? QString() : ReadOnlySaveTarget(m_xmlPath);
    // When both files refuse, the XML file is the one remembered.
    if (refused.isEmpty() && !ini) refused = ReadOnlySaveTarget(m_iniPath);
    if (refused.isEmpty()) {
        m_readOnlyRefused.clear();
        m_bReadOnlyTold = false;
    } else if (!m_bReadOnlyTold) {
        m_readOnlyRefused = refused;
    }
    return xml && ini;
}

// Hands the line number out once and forgets it. 0 means nothing to tell, -1 a file at fault whose
// line could not be found.
int CConfigData::TakeSettingsFileBadLine() {
    const int line = m_iniBadLine;
    m_iniBadLine = 0;
    return line;
}

QString CConfigData::TakeReadOnlyRefusal() {
    const QString refused = m_readOnlyRefused;
    m_readOnlyRefused.clear();
    // Made writable since the refusal: nothing to tell until a save fails again.
    if (refused.isEmpty() || ReadOnlySaveTarget(refused).isEmpty()) return QString();
    // From here on Save records no further refusal, until one save meets no read-only file and
    // clears this mark.
    m_bReadOnlyTold = true;
    return refused;
}

// Fixes the order in which m_bShowBackup matches the page switches. Save and SetEnableRotate both
// go through it, so a backup value returns to the page it came from.
void CConfigData::RotateHiddenShows(bool* (&shows)[5]) {
    shows[0] = &m_bShowNormalBlendline;
    shows[1] = &m_bShowAdvancedBlendline;
    shows[2] = &m_bShowCalibration;
    shows[3] = &m_bShowColorBright;
    shows[4] = &m_bShowMonitor;
}

// There are two sets of defaults. Those assigned first hold when there is no usable file; once a
// file is read, a missing key takes the value given in its own line below. ShowNormalBlendline,
// for example, is on without a file but off in a file lacking the key.
bool CConfigData::Load_UI(QString path) {
    m_iniPath = path;
    m_iniBadLine = 0;
    // The values of a missing file.
    m_bSupportNormalBlendline = m_bSupportAdvancedBlendline = false;
    m_bSupportCalibration = m_bSupportColorBright = m_bSupportMonitor = false;
    m_bShowNormalBlendline = true;
    m_bShowAdvancedBlendline = false;
    m_bShowCalibration = true;
    m_bFileCalibrationSupport = m_bFileCalibrationShow = false;
    m_bShowColorBright = true;
    m_bShowMonitor = false;
    m_bSupportDemo = m_bEnableDemo = false;
    m_bSupportBaseParamRead = m_bSupportBaseParamSave = false;
    m_bEnableBaseParamRead = m_bEnableBaseParamSave = true;
    m_bSupportRotate = false;
    m_bSupportNetworkSender = m_bEnableNetworkSender = false;
    m_netPortPercent = 99;
    m_bOnlyNormalCalibration = false;
    m_bSupportGamutPurpleYellowCyan = false;
    m_bRotateMode = false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;

    QSettings ini(path, QSettings::IniFormat);
    // A file that cannot be accessed is moved aside, and the values of a missing file assigned
    // above stay in force.
    if (ini.status() == QSettings::AccessError) {
        KeepAside(path);
        return false;
    }
    // Qt's reader takes every good entry of a file with a bad line: the
    // installer's switches stay, and the user is told of the line.
    if (ini.status() == QSettings::FormatError) {
        QFile raw(path);
        m_iniBadLine = raw.open(QIODevice::ReadOnly) ? FirstBadIniLine(raw.readAll()) : 0;
        // Keeps a faulty file whose bad line was not found apart from 0, which stands for a good
        // file.
        if (m_iniBadLine == 0) m_iniBadLine = -1;
    }
    // Reads a key of the Config group as a number; text that is no number gives 0. Below, a test
    // for != 0 accepts any other number as on, while == 1 accepts 1 alone.
    auto get = [&ini](const char* key, int missing) {
        return ini.value(QString("Config/") + key, missing).toInt();
    };
    m_bSupportNormalBlendline = get("SupportNormalBlendline", 0) != 0;
    m_bSupportAdvancedBlendline = get("SupportBlendline", 0) != 0;
    // What the file says about calibration is kept in members of its own, while the switches that
    // offer and show the page stay off.
    m_bFileCalibrationSupport = get("SupportCalibration", 0) != 0;
    m_bSupportCalibration = false;  // calibration is never offered
    m_bSupportColorBright = get("SupportGamutAdjustment", 0) != 0;
    m_bSupportMonitor = get("SupportMonitor", 0) != 0;
    m_bShowNormalBlendline = get("ShowNormalBlendline", 0) == 1;
    // The two soft edge pages exclude each other on loading: if the file has both switched on, the
    // normal one wins.
    m_bShowAdvancedBlendline = get("ShowBlendline", 0) == 1 && !m_bShowNormalBlendline;
    m_bFileCalibrationShow = get("ShowCalibration", 0) == 1;
    m_bShowCalibration = false;
    m_bShowColorBright = get("ShowGamutAdjustment", 0) == 1;
    m_bShowMonitor = get("ShowMonitor", 0) == 1;
    m_bSupportDemo = get("SupportDemo", 0) == 1;
    m_bEnableDemo = get("EnableDemo", 0) == 1;
    // The default of -1 makes a missing key count as on; only an explicit 0, or text that is no
    // number, switches these four off.
    m_bSupportBaseParamRead = get("SupportBaseParam", -1) != 0;
    m_bSupportBaseParamSave = get("SupportBaseParamSave", -1) != 0;
    m_bEnableBaseParamRead = get("EnableBaseParam", -1) != 0;
    m_bEnableBaseParamSave = get("EnableBaseParamSave", -1) != 0;
    m_bSupportRotate = get("SupportRotate", 0) == 1;
    m_bSupportNetworkSender = get("SupportNetworkSender", 0) != 0;
    m_bEnableNetworkSender = get("EnableNetworkSender", 0) == 1;
    const int percent = get("NetPortPercent", 0);
    // Only 90 to 100 is accepted. A missing key reads as 0 and so gives 99, as does 85.
    m_netPortPercent = (percent >= 90 && percent <= 100) ? percent : 99;
    m_bOnlyNormalCalibration = get("OnlyNormalCalibration", 0) == 1;
    m_bSupportGamutPurpleYellowCyan = get("SupportGamutPurpleYellowCyan", 0) == 1;
    return true;
}

bool CConfigData::Save_UI(QString path) {
    if (path.isEmpty()) return false;
    // The order matters only for keys the file does not have yet, which are appended in this
    // order.
    const QList<QPair<QString, bool>> entries = {
        {"ShowNormalBlendline", m_bShowNormalBlendline},
        {"ShowBlendline", m_bShowAdvancedBlendline},
        {"ShowCalibration", m_bShowCalibration},
        {"ShowGamutAdjustment", m_bShowColorBright},
        {"ShowMonitor", m_bShowMonitor},
        {"EnableBaseParam", IsEnableBaseParamRead()},
        {"EnableBaseParamSave", IsEnableBaseParamSave()},
        {"EnableNetworkSender", IsEnableNetworkSender()},
    };

    // The file also holds the installer's support switches: keep every other
    // line, replace the user entries in place, append missing ones in order.
    QStringList lines;
    {
        // Text mode turns CR LF into LF, so no CR is left at the end of the lines kept.
        QFile old(path);
        if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
            lines = QString::fromUtf8(old.readAll()).split('\n');
            // A file ending in a line end splits into one extra empty piece. Without its removal
            // each save would add a blank line, as a line end is appended again on writing.
            if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        }
    }
    // Finds the lines that belong to [Config]: from its header to the next header, or to the end
    // of the file. Keys of the same name in other sections stay untouched.
    int sectionStart = -1;
    int sectionEnd = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (!t.startsWith('[')) continue;
        if (sectionStart >= 0) {
            sectionEnd = i;
            break;
        }
        if (t == "[Config]") sectionStart = i;  // groups are case-sensitive, as in QSettings
    }
    // A file without the section, or no file at all, gets one at the end, set off by an empty line
    // if there is text before it.
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
        lines.append("[Config]");
        sectionStart = lines.size() - 1;
        sectionEnd = lines.size();
    }
    // New entries go after the last non-empty line of the section.
    int insertAt = sectionEnd;
    while (insertAt - 1 > sectionStart && lines.at(insertAt - 1).trimmed().isEmpty()) --insertAt;
    // insertAt moves on with each insertion, so new entries keep their order and the search range
    // covers them too.
    for (const auto& entry : entries) {
        const QString line = entry.first + '=' + Flag(entry.second);
        bool replaced = false;
        // The search does not stop at the first hit, so a key standing twice in the section gets
        // the same value in both places. Lines without "=" are left alone, and so are
        // commented-out entries, since their key includes the comment sign.
        for (int i = sectionStart + 1; i < insertAt; ++i) {
            const QString key = lines.at(i).section('=', 0, 0).trimmed();
            if (lines.at(i).contains('=') && key == entry.first) {
                lines[i] = line;
                replaced = true;
            }
        }
        if (!replaced) lines.insert(insertAt++, line);
    }

    return WriteWhole(path, (lines.join('\n') + '\n').toUtf8());
}

// Like the other style setters below, this changes only the memory; the values reach the file with
// the next Save.
bool CConfigData::UiStyleSetCount(int count) {
    if (count < 0 || count > 5) return false;
    m_uiStyle.count = count;
    return true;
}

bool CConfigData::UiStyleSetCurIndex(int index) {
    if (index < 0 || index > 3 || index >= m_uiStyle.count) return false;
    m_uiStyle.curIndex = index;
    return true;
}

// An index outside the styles in use, such as -1, stands for the current style.
int CConfigData::UiStyleGetValidIndex(int index) const {
    if (index < 0 || index > 4 || index >= m_uiStyle.count) return m_uiStyle.curIndex;
    return index;
}

QString CConfigData::UiStyleGetPath(int index) const {
    const int i = UiStyleGetValidIndex(index);
    // The current index comes back from UiStyleGetValidIndex unchecked, so the bounds of the array
    // are tested once more.
    return i >= 0 && i < 5 ? m_uiStyle.styles[i].path : QString();
}

QString CConfigData::UiStyleGetName(int index) const {
    const int i = UiStyleGetValidIndex(index);
    return i >= 0 && i < 5 ? m_uiStyle.styles[i].name : QString();
}

bool CConfigData::UiStyleSetPath(QString path, int index) {
    const int i = UiStyleGetValidIndex(index);
    if (i >= 0 && i < 5) m_uiStyle.styles[i].path = path;
    return true;
}

bool CConfigData::UiStyleSetName(QString name, int index) {
    const int i = UiStyleGetValidIndex(index);
    if (i >= 0 && i < 5) m_uiStyle.styles[i].name = name;
    return true;
}

void CConfigData::SetLanguage(ELanguageType lang) {
    // With French loaded, a first call with English only marks the language as applied and saves;
    // a second call with English then changes it. From the first call on, a language already set
    // costs no save.
    if (m_bLanguageApplied && lang == m_language) return;
    if (!m_bLanguageApplied)
        m_bLanguageApplied = true;  // the first call of a run keeps the loaded language
    else
        m_language = lang;
    Save();
}

void CConfigData::SetAutoSelectLanguage(bool on) {
    if (m_bAutoSelectLanguage == on) return;
    m_bAutoSelectLanguage = on;
    Save();
}

void CConfigData::SetDetectStrategy(EnHwDetectStrategy strategy) {
    if (m_detectStrategy.load() == strategy) return;
    m_detectStrategy = strategy;
    Save();
}

void CConfigData::SetEnableFahrenheit(bool on) {
    m_bEnableFahrenheit = on;
    Save();
}

// For setters whose value often stays the same: it returns from the calling setter itself when
// nothing changes, which spares the write of two files. Code placed after it in a setter would
// therefore not always run.
#define FENX_SAVE_ON_CHANGE(member, value) \
    do {                                   \
        if ((member) == (value)) return;   \
        (member) = (value);                \
        Save();                            \
    } while (0)

void CConfigData::SetEnableGamutRGB(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableGamutRGB, on);
}

void CConfigData::SetEnableGamutAutoCalculate(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableGamutAutoCalculate, on);
}

void CConfigData::SetBlendlineSheet(bool on) {
    FENX_SAVE_ON_CHANGE(m_bBlendlineSheet, on);
}

void CConfigData::SetSetEdgePixel(bool on) {
    FENX_SAVE_ON_CHANGE(m_bSetEdgePixel, on);
}

void CConfigData::SetShowGrid(bool on) {
    FENX_SAVE_ON_CHANGE(m_bShowGrid, on);
}

void CConfigData::SetEnableAttraction(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableAttraction, on);
}

void CConfigData::SetBackupProjectEnable(bool on) {
    FENX_SAVE_ON_CHANGE(m_bOpenBackupProject, on);
}

void CConfigData::SetEnableBaseParamRead(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableBaseParamRead, on);
}

void CConfigData::SetEnableBaseParamSave(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableBaseParamSave, on);
}

void CConfigData::SetEnableNetworkSender(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableNetworkSender, on);
}

void CConfigData::SetEnableDemo(bool on) {
    FENX_SAVE_ON_CHANGE(m_bEnableDemo, on);
}

#undef FENX_SAVE_ON_CHANGE

void CConfigData::SetSendAfterMofify(bool on) {
    m_bSendAfterModify = on;
    Save();
}

void CConfigData::SetShowTileSort(bool on) {
    m_bShowTileSort = on;
    Save();
}

void CConfigData::SetBeaconNoBorder(int mode) {
    m_beaconMode = mode;
    Save();
}

void CConfigData::SetShowPowerSupply(bool on) {
    m_bShowPowerSupply = on;
    Save();
}

int CConfigData::GetAttractionDistance(double scale) const {
    return static_cast<int>(std::lround(m_attractionDistance * scale));
}

void CConfigData::SetAttractionDistance(int pixels, double scale) {
    // The reverse of GetAttractionDistance: 10 pixels at a scale of 0.5 are kept as 20. A scale
    // that is zero, negative, infinite or not a number leaves the distance unchanged, so no
    // infinite value can get into it.
    if (scale > 0.0 && std::isfinite(scale)) m_attractionDistance = pixels / scale;
    Save();
}

void CConfigData::SetCustomerTileSize(QSize size) {
    m_customerTileSize = size;
    Save();
}

void CConfigData::SetDeviceInfoLayoutSize(float size) {
    // The same limits as on reading, so a saved size comes back as it was.
    m_deviceInfoLayoutSize = std::min(70.0f, std::max(30.0f, size));
    Save();
}

void CConfigData::SetDisTime(unsigned minutes) {
    m_disTime = minutes;
    Save();
}

// Leaves the switch of the normal page alone. A caller turning this on has to turn the other off,
// since Load_UI shows only the normal page when both are stored as on.
void CConfigData::SetShowAdvancedBlendline(bool on) {
    m_bShowAdvancedBlendline = on;
    Save();
}

void CConfigData::SetShowNormalBlendline(bool on) {
    m_bShowNormalBlendline = on;
    Save();
}

// The argument has no effect: calibration is not offered, so its page stays hidden whatever is
// asked.
void CConfigData::SetShowCalibration(bool) {
    m_bShowCalibration = false;
    Save();
}

void CConfigData::SetShowColorBright(bool on) {
    m_bShowColorBright = on;
    Save();
}

void CConfigData::SetShowMonitor(bool on) {
    m_bShowMonitor = on;
    Save();
}

void CConfigData::SetEnableRotate(bool on) {
    // More than a shortcut: switching on twice would back up the values already hidden, and the
    // user's own would be lost.
    if (m_bRotateMode == on) return;
    bool* shows[5];
    RotateHiddenShows(shows);
    for (int i = 0; i < 5; ++i) {
        if (on) {
            m_bShowBackup[i] = *shows[i];
            *shows[i] = false;
        } else {
            *shows[i] = m_bShowBackup[i];
        }
    }
    // Not saved, as the mode lasts for this run only; Save relies on this flag to write the
    // backed-up values instead of the hidden ones.
    m_bRotateMode = on;
}

// Writes the files on each call; for several pages at once SetInterfacesReadOnly needs a single
// save.
void CConfigData::SetInterfaceReadOnly(EInterfaceDlg page, bool readOnly) {
    if (page < 0 || page >= enInterfaceCount) return;
    m_bReadOnly[page] = readOnly;
    Save();
}

void CConfigData::SetInterfacesReadOnly(const QList<QPair<EInterfaceDlg, bool>>& pages) {
    bool changed = false;
    for (const auto& p : pages) {
        // Skips a page that is out of range or already in the wanted state, so a list that changes
        // nothing causes no save.
        if (p.first < 0 || p.first >= enInterfaceCount || m_bReadOnly[p.first] == p.second)
            continue;
        m_bReadOnly[p.first] = p.second;
        changed = true;
    }
    // While monitoring runs the file keeps the locks it remembered, so its
    // locking and unlocking of every page would write the file unchanged:
    // no save then, which held the window for the disk flushes at each
    // start and stop.
    CMonitorData* monitor = GetMonitorData();
    if (changed && !(monitor && monitor->IsMonitoring())) Save();
}

bool CConfigData::IsInterfaceLocked(EInterfaceDlg page) const {
    // A page outside the range counts as not locked, and the array is not touched.
    if (page < 0 || page >= enInterfaceCount) return false;
    return m_bReadOnly[page];
}

QString CConfigData::GetAuthorizationPassword() const {
    // The access code is a setting of the product list file; a missing key is
    // filled with the installation default so that it can be changed there.
    QSettings list(ProductListPath(), QSettings::IniFormat);
    QString code = list.value("Setup/Password").toString();
    if (code.isEmpty()) {
        code = kDefaultAccessCode;
        list.setValue("Setup/Password", code);
    }
    return code;
}

QString CConfigData::GetPLC_IP() const {
    QSettings list(ProductListPath(), QSettings::IniFormat);
    // The default is only returned and not stored, so the file gets this key first from SetPLC_IP.
    return list.value("Setup/IP", kDefaultPlcIp).toString();
}

void CConfigData::SetPLC_IP(QString ip) {
    // The object lives until the function returns, and its destructor then writes the new value to
    // the file.
    QSettings list(ProductListPath(), QSettings::IniFormat);
    list.setValue("Setup/IP", ip);
}

QString CConfigData::GetPLC_SubnetMask() const {
    QSettings list(ProductListPath(), QSettings::IniFormat);
    return list.value("Setup/SubnetMask", "255.255.255.0").toString();
}

void CConfigData::SetPLC_subnetMask(QString mask) {
    QSettings list(ProductListPath(), QSettings::IniFormat);
    list.setValue("Setup/SubnetMask", mask);
}

bool CConfigData::IsCusotmizeSupportJapanese() const {
    return m_pCustomizeConfig->IsSupportJapanese();
}

bool CConfigData::IsCustomizeSupportResetNetworkCable() const {
    return m_pCustomizeConfig->IsSupportTimeResetNetCable();
}

int CConfigData::GetCustomizeResetNetworkCableTime() const {
    return m_pCustomizeConfig->GetResetNetworkTime();
}

// Hot keys.

bool CConfigData::SetDefaultHotkeys(HotKeys* keys, int count, ESettingMode mode) {
    // Expects the complete array of both modes and fills only the half of the given mode. Any
    // other mode or length changes nothing.
    if (!keys || count != HOTKEY_COUNT || (mode != STM_SEAM && mode != STM_CALI)) return false;
    const int first = mode == STM_SEAM ? 0 : 10;
    for (int pos = 0; pos < 10; ++pos) {
        HotKeys& k = keys[first + pos];
        k.bEnable = true;
        // The operation number equals the index in the whole array, so the calibration keys get 10
        // to 19.
        k.operation = first + pos;
        k.hotKeyValues = kDefaultKeys[pos].value;
        k.hotKeyDescriptions = kDefaultKeys[pos].description;
    }
    return true;
}

bool CConfigData::SetHotkey(HotKeys* keys, int count) {
    // The copy below takes HOTKEY_COUNT entries without looking, so an array of another length is
    // turned away here.
    if (!keys || count != HOTKEY_COUNT) return false;
    std::copy(keys, keys + HOTKEY_COUNT, m_hotKeys);
    Save();
    return true;
}

bool CConfigData::GetHotkey(HotKeys* keys, int count) {
    if (!keys || count != HOTKEY_COUNT) return false;
    std::copy(m_hotKeys, m_hotKeys + HOTKEY_COUNT, keys);
    return true;
}

// Finds the enabled key with this value among those of the mode. The same value may be used in the
// other mode without being found, and a disabled entry does not hide a later enabled one. A null
// out only asks whether the key is taken.
bool CConfigData::GetHotkey(int value, HotKeys* out, ESettingMode mode) {
    int first = -1;
    int last = -1;
    if (!GetHotKeyOpRange(first, last, mode)) return false;
    for (int i = first; i <= last; ++i) {
        if (m_hotKeys[i].bEnable && m_hotKeys[i].hotKeyValues == value) {
            if (out) *out = m_hotKeys[i];
            return true;
        }
    }
    return false;
}

bool CConfigData::GetHotKeyOpRange(int& first, int& last, ESettingMode mode) {
    // Both ends are inclusive; they stay at -1 for an unknown mode, so a caller must look at the
    // answer before using them as indexes.
    first = last = -1;
    if (mode == STM_SEAM) {
        first = 0;
        last = 9;
    } else if (mode == STM_CALI) {
        first = 10;
        last = 19;
    } else {
        return false;
    }
    return true;
}

int CConfigData::MakeHotkeyVal(bool ctrl, bool alt, bool shift, int key) {
    // The key code takes the lower 16 bits and each modifier has a bit of its own above them, so
    // the sum is unambiguous: Ctrl+A is 65 + 65536 = 65601, and Ctrl+Shift+A is 196673.
    return key + (ctrl ? 65536 : 0) + (alt ? 262144 : 0) + (shift ? 131072 : 0);
}

int CConfigData::QKeyValueToVCValue(int qtKey) {
    // Digits and capital letters have the same code in Qt and in Windows.
    if ((qtKey >= 48 && qtKey <= 57) || (qtKey >= 65 && qtKey <= 90)) return qtKey;
    // F1 to F12 are consecutive in both numberings: F5 is 0x01000034 in Qt and becomes 112 + 4 =
    // 116. An answer of 0 means that the key has no counterpart here.
    if (qtKey >= 0x01000030 && qtKey <= 0x0100003B) return 112 + (qtKey - 0x01000030);
    for (const SKeyPair& k : kSingleKeys)
        if (k.qt == qtKey) return k.vk;
    return 0;
}

int CConfigData::HokeyValueQt2VS(int qtKey) {
    const int vk = QKeyValueToVCValue(qtKey);
    // An unmapped key keeps its Qt code, so it remains a usable value and different unmapped keys
    // stay distinct.
    return vk != 0 ? vk : qtKey;
}

// The way back from HokeyValueQt2VS: 116 becomes the Qt code of F5 and 107 becomes 43, the plus
// sign. A code without an entry is returned as it is.
int CConfigData::HokeyValueVS2Qt(int vkCode) {
    if ((vkCode >= 48 && vkCode <= 57) || (vkCode >= 65 && vkCode <= 90)) return vkCode;
    if (vkCode >= 112 && vkCode <= 123) return 0x01000030 + (vkCode - 112);
    for (const SKeyPair& k : kSingleKeys)
        if (k.vk == vkCode) return k.qt;
    return vkCode;
}

void CConfigData::ReadHotkeys(const QDomElement& e) {
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        for (int i = 0; i < HOTKEY_COUNT; ++i) {
            // The number is padded to two digits, so entry 7 is Item07. An entry missing from the
            // file keeps the key it had, normally the default.
            if (c.tagName() != QString("Item%1").arg(i, 2, 10, QChar('0'))) continue;
            // Compared exactly as WriteHotkeys writes it; "true" or "1" would leave the key
            // disabled.
            m_hotKeys[i].bEnable = c.attribute("Enable") == "TRUE";
            m_hotKeys[i].operation = c.attribute("Operation").toInt();
            m_hotKeys[i].hotKeyValues = c.attribute("HotKeyValue").toInt();
            m_hotKeys[i].hotKeyDescriptions = c.attribute("Description");
        }
    }
}

void CConfigData::WriteHotkeys(QDomDocument& doc, QDomElement& parent) const {
    QDomElement keys = doc.createElement("HotkeyQT");
    parent.appendChild(keys);
    for (int i = 0; i < HOTKEY_COUNT; ++i) {
        QDomElement item = doc.createElement(QString("Item%1").arg(i, 2, 10, QChar('0')));
        CXmlDocumentWriter::SetAttribute(item, "Enable", m_hotKeys[i].bEnable ? "TRUE" : "FALSE");
        CXmlDocumentWriter::SetAttribute(item, "Operation",
                                         QString::number(m_hotKeys[i].operation));
        CXmlDocumentWriter::SetAttribute(item, "HotKeyValue",
                                         QString::number(m_hotKeys[i].hotKeyValues));
        CXmlDocumentWriter::SetAttribute(item, "Description", m_hotKeys[i].hotKeyDescriptions);
        keys.appendChild(item);
    }
}

// Recent projects.

void CConfigData::AddProjectRecordNoSave(const QString& path, bool* added) {
    if (added) *added = false;
    // The program's own latest-project path is no choice of the user and does not enter the list.
    if (path == CConstantData::GetLatestProjectDir()) return;
    const int at = m_projectRecords.indexOf(path);
    if (at >= 0) {
        // The end of the list is the newest place, so a known project moves there. added stays
        // false, and AddProjectRecord therefore does not save for a mere change of order: with A,
        // B, C, opening A gives B, C, A.
        m_projectRecords.move(at, m_projectRecords.size() - 1);
        return;
    }
    while (m_projectRecords.size() >= kMaxProjectRecords) m_projectRecords.removeFirst();
    m_projectRecords.append(path);
    if (added) *added = true;
}

void CConfigData::AddProjectRecord(QString path) {
    bool added = false;
    AddProjectRecordNoSave(path, &added);
    if (added) Save();
}

QString CConfigData::GetProjectRecordPath(int index) const {
    if (index < 0 || index >= m_projectRecords.size()) return QString();
    const QString& path = m_projectRecords.at(index);
    // A record whose file has gone since the last count gives an empty path, which callers have to
    // skip.
    return QFileInfo::exists(path) ? path : QString();
}

QString CConfigData::GetProjectRecordFileName(int index) const {
    // A copy of its own, because FilePathToFileName shortens the string it is given.
    QString path = GetProjectRecordPath(index);
    return FilePathToFileName(path);
}

// Cuts the caller's string in place and returns it: "D:/work/hall.prj" becomes "hall.prj". Slashes
// are looked for only when the path has no backslash.
QString CConfigData::FilePathToFileName(QString& path) {
    int at = path.lastIndexOf('\\');
    if (at < 0) at = path.lastIndexOf('/');
    if (at >= 0) path.remove(0, at + 1);
    return path;
}

// Removes the records of missing files before counting, so an index obtained earlier may point to
// another record afterwards. The cleaned list is not saved here.
int CConfigData::GetProjectRecordCount() {
    const QString latest = CConstantData::GetLatestProjectDir();
    // Goes backwards, so that removing a record does not shift the ones still to be examined.
    for (int i = m_projectRecords.size() - 1; i >= 0; --i) {
        const QString& path = m_projectRecords.at(i);
        if (!QFileInfo::exists(path) || path == latest) m_projectRecords.removeAt(i);
    }
    return m_projectRecords.size();
}

// Specified addresses.

bool CConfigData::LoadSpecifiedIP(QString path) {
    // Remembered before the file is opened, so that SpecifiedIPsSave can create a list that does
    // not exist yet.
    m_specifiedIPPath = path;
    m_specifiedIPs.clear();
    QFile file(path);
    if (path.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Duplicates are found through a set: the list check of IsIPHasError walks
    // and re-parses the whole list, which made a long file load in square time.
    QSet<unsigned> taken;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        line.remove('\n');
        line.remove('\r');  // files written on Windows
        const int comma = line.indexOf(',');
        const QString address = comma > 0 ? line.left(comma) : line;
        const QString name = comma > 0 ? line.mid(comma + 1) : QString();
        QHostAddress host;
        // Blank lines, IPv6 addresses and other text are passed over without ending the load.
        if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) continue;
        const unsigned ip = host.toIPv4Address();
        // The list check is switched off, as taken does that work; the remaining rules still drop
        // addresses such as the machine's own, provided UpdateErrorIPList has collected them.
        if (taken.contains(ip) || IsIPHasError(ip, nullptr, true)) continue;
        taken.insert(ip);
        m_specifiedIPs.append(address + '(' + name + ')');
    }
    SortIPList();
    return true;
}

void CConfigData::SpecifiedIPsSave() {
    // Happens even without a path, so the list in memory is sorted after this call in any case.
    SortIPList();
    if (m_specifiedIPPath.isEmpty()) return;
    QByteArray text;
    for (const QString& entry : m_specifiedIPs) {
        QString name = EntryName(entry);
        name.replace('\n', ' ').replace('\r', ' ');  // one entry per line
        text += (EntryAddress(entry) + ',' + name + '\n').toUtf8();
    }
    WriteWhole(m_specifiedIPPath, text);
}

void CConfigData::SortIPList() {
    std::stable_sort(m_specifiedIPs.begin(), m_specifiedIPs.end(),
                     [](const QString& a, const QString& b) {
                         return AddressNumber(EntryAddress(a)) < AddressNumber(EntryAddress(b));
                     });
}

QStringList& CConfigData::GetSpecifiedIPs(QStringList& out) const {
    // Hands out a copy: a caller may edit it freely, and IsSpecifiedIPsChanged can compare it with
    // another list later.
    out = m_specifiedIPs;
    return out;
}

int CConfigData::GetSpecifiedIPDWORD(unsigned* words) const {
    // Callers keep room for kMaxSpecifiedIPWords words; a longer list (a
    // hand-edited file) must not write past it.
    const int count = std::min<int>(m_specifiedIPs.size(), kMaxSpecifiedIPWords);
    // A null array only asks for the count. The words have their bytes reversed, as AddressWord
    // gives them.
    if (words)
        for (int i = 0; i < count; ++i) words[i] = AddressWord(m_specifiedIPs.at(i));
    return count;
}

bool CConfigData::AddSpecifiedIP(QString address, QString name) {
    // Adds the entry as it comes: checking the address with IsIPHasError beforehand and calling
    // SpecifiedIPsSave afterwards are up to the caller.
    m_specifiedIPs.append(address + '(' + name + ')');
    return true;
}

QString CConfigData::GetSpecifiedIPWithName(int index) const {
    if (index < 0 || index >= m_specifiedIPs.size()) return QString();
    const QString& entry = m_specifiedIPs.at(index);
    if (!EntryName(entry).isEmpty()) return entry;
    const QString address = EntryAddress(entry);
    return address + "(IP" + address.mid(address.lastIndexOf('.') + 1) + ')';
}

QString CConfigData::GetSpecifiedIPOriginal(int index) const {
    if (index < 0 || index >= m_specifiedIPs.size()) return QString();
    return m_specifiedIPs.at(index);
}

void CConfigData::SetSpecifiedIPWithIndex(int index, QString address, QString name) {
    if (index < 0 || index >= m_specifiedIPs.size()) return;
    m_specifiedIPs[index] = address + '(' + name + ')';
    // Saving sorts the list, so a changed address may move the entry to another index; the caller
    // should not go on using the old one.
    SpecifiedIPsSave();
}

// The index counts in the runtime data's list of sender addresses, not in the specified list; the
// two are matched by address. An empty answer means that the index is out of range or the address
// is not listed.
QString CConfigData::GetCurSetSpecifiedIPWithIndex(int index) const {
    CRuntimeData* runtime = GetRuntimeData();
    if (!runtime) return QString();
    QList<DWORD> words;
    runtime->GetCurSetSenderIPArray(words);
    if (index < 0 || index >= words.size()) return QString();
    for (const QString& entry : m_specifiedIPs)
        if (AddressWord(entry) == words.at(index)) return entry;
    return QString();
}

void CConfigData::SetCurSetSpecifiedIPWithIndex(int index, QString address, QString name) {
    CRuntimeData* runtime = GetRuntimeData();
    QList<DWORD> words;
    if (runtime) runtime->GetCurSetSenderIPArray(words);
    if (index >= 0 && index < words.size()) {
        for (int i = 0; i < m_specifiedIPs.size(); ++i) {
            if (AddressWord(m_specifiedIPs.at(i)) == words.at(index)) {
                // The changed entry goes to the end, and the sort in SpecifiedIPsSave brings it to
                // its place. The loop stops here, since the list it walks has just changed.
                m_specifiedIPs.removeAt(i);
                m_specifiedIPs.append(address + '(' + name + ')');
                break;
            }
        }
    }
    SpecifiedIPsSave();
}

void CConfigData::ExchangeSpecifiedIPs(int first, int second) {
    if (first < 0 || second < 0 || first >= m_specifiedIPs.size() ||
        second >= m_specifiedIPs.size())
        return;
    // The new order lasts until the next SpecifiedIPsSave, which sorts by address again.
    m_specifiedIPs.swapItemsAt(first, second);
}

// Like the two deletions below, this changes only the list in memory; the file follows with
// SpecifiedIPsSave.
void CConfigData::DeleteSpecifiedIP(int index) {
    if (index >= 0 && index < m_specifiedIPs.size()) m_specifiedIPs.removeAt(index);
}

// Expects the address with its bytes reversed, as GetSpecifiedIPDWORD gives it, and removes the
// first entry that has it.
void CConfigData::DeleteSpecifiedIPByIP(unsigned word) {
    for (int i = 0; i < m_specifiedIPs.size(); ++i) {
        if (AddressWord(m_specifiedIPs.at(i)) == word) {
            m_specifiedIPs.removeAt(i);
            return;
        }
    }
}

void CConfigData::DeleteAllSpecifiedIPs() {
    m_specifiedIPs.clear();
}

// The order plays no part, but the whole text of an entry does: a changed name counts as a change
// just like a changed address.
bool CConfigData::IsSpecifiedIPsChanged(QStringList& first, QStringList& second) {
    if (first.size() != second.size()) return true;
    for (const QString& entry : first)
        if (!second.contains(entry)) return true;
    return false;
}

// found has to hold byte-reversed words, the form that unconnected is filled with as well. The
// answer replaces whatever unconnected held before.
void CConfigData::GetAllUnconnectedIPs(QList<unsigned>& found, QList<unsigned>& unconnected) const {
    unconnected.clear();
    for (const QString& entry : m_specifiedIPs) {
        const unsigned word = AddressWord(entry);
        if (!found.contains(word)) unconnected.append(word);
    }
}

// Takes the address in host order, unlike the functions that work with words.
bool CConfigData::IsIPExistInList(unsigned ip) const {
    for (const QString& entry : m_specifiedIPs)
        if (AddressNumber(EntryAddress(entry)) == ip) return true;
    return false;
}

// Local addresses.

void CConfigData::UpdateErrorIPList() {
    // Cleared first, so that calling again after a change of network replaces the old addresses
    // instead of adding to them.
    m_localIPs.clear();
    m_gatewayIPs.clear();
    // Only the interface list: a host-name look-up could block start-up for
    // a long time on a machine without name service.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& itf : interfaces) {
        for (const QNetworkAddressEntry& entry : itf.addressEntries()) {
            const unsigned ip = entry.ip().toIPv4Address();
            // A plain IPv6 address converts to 0 and has no place in these lists.
            if (ip == 0) continue;
            m_localIPs.append(ip);
            m_gatewayIPs.append((ip & 0xFFFFFF00u) | 1u);
        }
    }
}

bool CConfigData::IsSameLocalIP(unsigned ip) const {
    return m_localIPs.contains(ip);
}

// Answers whether an address in host order is unfit for the list, and tells why through error,
// which stays untouched for a good address and may be null. skipListCheck is for LoadSpecifiedIP,
// which looks for duplicates itself.
bool CConfigData::IsIPHasError(unsigned ip, unsigned* error, bool skipListCheck) const {
    uint32_t code = 0;
    const unsigned first = ip >> 24;
    const unsigned last = ip & 0xFFu;
    if (ip == 0x7F000001u)
        code = RC_IP_LOCAL;
    else if (!skipListCheck && IsIPExistInList(ip))
        code = RC_IP_LISTED;
    else if (first == 0)
        code = RC_IP_ZERO_FIRST;
    else if (ip == 0xFFFFFFFFu)
        code = RC_IP_BROADCAST;
    else if (last == 0 || last == 255)
        code = RC_IP_LAST_OCTET;
    else if (m_localIPs.contains(ip))
        code = RC_IP_LOCAL;
    else if (m_gatewayIPs.contains(ip))
        code = RC_IP_GATEWAY;
    if (code == 0) return false;
    if (error) *error = code;
    return true;
}
