// The monitoring settings in the project file, and their packed texts.
#include "FenxData.h"
#include "Monitor/MonitorData.h"
#include "PasswordProtect.h"
#include "ProjectData.h"
#include "ProjectFileFields.h"
#include "XmlDocumentWriter.h"

using namespace projectfile;

void CProjectData::WriteMonitorSet(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "Monitor");
    CMonitorInterfaceData data;
    if (CMonitorData* monitor = GetMonitorData()) monitor->GetInterfaceData(data);
    const SSenderSetting& s = *data.GetSenderSetting();
    const SRecevierSetting& r = *data.GetReceiverSetting();
    const SEmailSetting& m = *data.GetMailSetting();
    const SLineSetting& l = *data.GetLineSetting();
    CXmlDocumentWriter::SetAttribute(e, "RefreshDisTime", Num(data.GetIntervalTime()));
    CXmlDocumentWriter::SetAttribute(e, "SenderVideoUnmatch", Flag(s.bMonitorInputSignal));
    CXmlDocumentWriter::SetAttribute(e, "SenderFreeze", Flag(s.bMonitorSenderFreeze));
    CXmlDocumentWriter::SetAttribute(e, "SenderBlackout", Flag(s.bMonitorSenderBlackout));
    CXmlDocumentWriter::SetAttribute(e, "SenderBrightneesZero", Flag(s.bMonitorBrightnessZero));
    QString inputs;
    for (const SInputSignalSetting& v : s.allInputVideos) {
        // Joined piece by piece: a "%" in the type name is text, not a
        // placeholder for the fields after it.
        const QStringList fields = {Num(v.senderIndex), Num(v.senderType),  Num(v.signalType),
                                    Num(v.slotNum),     Num(v.sourceIndex), v.typeName,
                                    Flag(v.bFormat),    Num(v.width),       Num(v.height),
                                    Real(v.frequency)};
        inputs += fields.join(',') + ";";
    }
    CXmlDocumentWriter::SetAttribute(e, "SenderVideoInput", inputs);
    CXmlDocumentWriter::SetAttribute(e, "ReceiverTempEnable", Flag(r.bMonitorTemperature));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverTempValue", Num(r.temperatureValue));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverHumidity", Flag(r.bMonitorHumidity));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverHumidityValue", Num(r.humidityValue));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverSmog", Flag(r.bMonitorSmog));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverFan", Flag(r.bMonitorFan));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverCabinetDoor", Flag(r.bMonitorCabinetDoor));
    const bool power[5] = {r.bMonitorPower1, r.bMonitorPower2, r.bMonitorPower3, r.bMonitorPower4,
                           r.bMonitorPower5};
    for (int i = 0; i < 5; ++i)
        CXmlDocumentWriter::SetAttribute(e, QString("ReceiverPower%1").arg(i + 1), Flag(power[i]));
    const bool vOn[4] = {r.bMonitorVoltage1, r.bMonitorVoltage2, r.bMonitorVoltage3,
                         r.bMonitorVoltage4};
    const double vMin[4] = {r.voltage1Min, r.voltage2Min, r.voltage3Min, r.voltage4Min};
    const double vMax[4] = {r.voltage1Max, r.voltage2Max, r.voltage3Max, r.voltage4Max};
    for (int i = 0; i < 4; ++i) {
        const QString base = QString("ReceiverVoltage%1").arg(i + 1);
        CXmlDocumentWriter::SetAttribute(e, base, Flag(vOn[i]));
        CXmlDocumentWriter::SetAttribute(e, base + "Min", Real(vMin[i]));
        CXmlDocumentWriter::SetAttribute(e, base + "Max", Real(vMax[i]));
    }
    CXmlDocumentWriter::SetAttribute(e, "CableDetection", Flag(r.bCableDetection));
    CXmlDocumentWriter::SetAttribute(e, "MailEnable", Flag(m.bEnable));
    CXmlDocumentWriter::SetAttribute(e, "MailErrorTimes", Num(m.repeatErrorTimes));
    CXmlDocumentWriter::SetAttribute(e, "MailSenderAddress", m.senderAddress);
    // Never stored in clear: encrypted under a per-user key kept outside the file.
    // A stored value this user cannot open goes back as it was until a
    // password is typed.
    CXmlDocumentWriter::SetAttribute(e, "MailSenderPassword",
                                     !m.senderPassword.isEmpty()
                                         ? CPasswordProtect::ProtectAgain(m.senderPassword)
                                         : m.keptPassword);
    CXmlDocumentWriter::SetAttribute(e, "MailSenderServer", m.senderServer);
    CXmlDocumentWriter::SetAttribute(e, "MailSslEncryption", Flag(m.sslEncryption));
    CXmlDocumentWriter::SetAttribute(e, "MailSenderPort", Num(m.senderPort));
    QString receivers;
    for (const SMailInfo& mail : m.receivers) receivers += mail.name + "," + mail.address + ";";
    CXmlDocumentWriter::SetAttribute(e, "MailReceivers", receivers);
    CXmlDocumentWriter::SetAttribute(e, "CableError", Flag(l.bMonitorCableError));
    CXmlDocumentWriter::SetAttribute(e, "SelfBackup", Flag(l.bSelfBackup));
}

bool CProjectData::ReadMonitorSet(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    const QDomElement& e = *element;
    CMonitorInterfaceData data;
    data.SetIntervalTime(AttrInt(e, "RefreshDisTime"));
    SSenderSetting s;
    s.allInputVideos.clear();
    s.bMonitorInputSignal = AttrNonZero(e, "SenderVideoUnmatch");
    s.bMonitorSenderFreeze = AttrNonZero(e, "SenderFreeze");
    s.bMonitorSenderBlackout = AttrNonZero(e, "SenderBlackout");
    s.bMonitorBrightnessZero = AttrNonZero(e, "SenderBrightneesZero");
    SetVideoInfoFromString(s, e.attribute("SenderVideoInput"));
    data.SetSenderSetting(s);

    SRecevierSetting r;
    r.bMonitorTemperature = AttrNonZero(e, "ReceiverTempEnable");
    r.temperatureValue = qMax(20, AttrInt(e, "ReceiverTempValue"));
    r.bMonitorHumidity = AttrNonZero(e, "ReceiverHumidity");
    r.humidityValue = qMax(20, AttrInt(e, "ReceiverHumidityValue"));
    r.bCableDetection = AttrNonZero(e, "CableDetection");
    r.bMonitorSmog = AttrNonZero(e, "ReceiverSmog");
    r.bMonitorFan = AttrNonZero(e, "ReceiverFan");
    r.bMonitorCabinetDoor = AttrNonZero(e, "ReceiverCabinetDoor");
    bool* power[5] = {&r.bMonitorPower1, &r.bMonitorPower2, &r.bMonitorPower3, &r.bMonitorPower4,
                      &r.bMonitorPower5};
    for (int i = 0; i < 5; ++i) *power[i] = AttrNonZero(e, QString("ReceiverPower%1").arg(i + 1));
    bool* vOn[4] = {&r.bMonitorVoltage1, &r.bMonitorVoltage2, &r.bMonitorVoltage3,
                    &r.bMonitorVoltage4};
    double* vMin[4] = {&r.voltage1Min, &r.voltage2Min, &r.voltage3Min, &r.voltage4Min};
    double* vMax[4] = {&r.voltage1Max, &r.voltage2Max, &r.voltage3Max, &r.voltage4Max};
    for (int i = 0; i < 4; ++i) {
        const QString base = QString("ReceiverVoltage%1").arg(i + 1);
        *vOn[i] = AttrNonZero(e, base);
        *vMin[i] = AttrDouble(e, base + "Min");
        *vMax[i] = AttrDouble(e, base + "Max");
    }
    data.SetReceiverSetting(r);

    SEmailSetting m;
    m.SetToDefault();
    m.bEnable = AttrNonZero(e, "MailEnable");
    m.repeatErrorTimes = AttrInt(e, "MailErrorTimes");
    m.senderAddress = e.attribute("MailSenderAddress");
    bool ok = true;
    const QString storedPassword = e.attribute("MailSenderPassword");
    m.senderPassword = CPasswordProtect::Unprotect(storedPassword, &ok);
    if (!ok) m.keptPassword = storedPassword;
    m_bMailPasswordLost = !ok;
    m.senderServer = e.attribute("MailSenderServer");
    m.sslEncryption = AttrNonZero(e, "MailSslEncryption");
    m.senderPort = AttrInt(e, "MailSenderPort");
    SetReceiversFromString(m, e.attribute("MailReceivers"));
    data.SetMailSetting(m);

    SLineSetting l;
    l.bMonitorCableError = false;
    l.bSelfBackup = true;
    l.bMonitorCableError = AttrNonZero(e, "CableError");
    l.bSelfBackup = AttrNonZero(e, "SelfBackup");
    data.SetLineSetting(l);
    if (CMonitorData* monitor = GetMonitorData()) monitor->SetInterfaceData(data);
    return true;
}

QString CProjectData::GetVideoInfoString() {
    QDomDocument doc;
    QDomElement root = doc.createElement("r");
    WriteMonitorSet(doc, &root);
    return root.firstChildElement("Monitor").attribute("SenderVideoInput");
}

QString CProjectData::GetMailReceiversString() {
    CMonitorInterfaceData data;
    if (CMonitorData* monitor = GetMonitorData()) monitor->GetInterfaceData(data);
    QString text;
    for (const SMailInfo& mail : data.GetMailSetting()->receivers)
        text += mail.name + "," + mail.address + ";";
    return text;
}

namespace {
// Splits off the text before the first separator; without one the whole
// rest is both the piece and the remainder.
QString TakeField(QString& rest, QChar separator) {
    const int at = rest.indexOf(separator);
    if (at < 0) return rest;
    const QString piece = rest.left(at);
    rest = rest.mid(at + 1);
    return piece;
}

// The pieces of a packed text, each ending at ";" (the last may lack it); an
// empty piece ends the list. One pass: cutting the rest off the text again
// for every piece made a long text take hours.
QStringList Pieces(const QString& text) {
    QStringList out;
    int pos = 0;
    while (pos < text.size()) {
        int at = text.indexOf(';', pos);
        if (at < 0) at = text.size();
        if (at == pos) break;
        out.append(text.mid(pos, at - pos));
        pos = at + 1;
    }
    return out;
}
}  // namespace

void CProjectData::SetVideoInfoFromString(SSenderSetting& setting, QString text) {
    setting.allInputVideos.clear();
    for (QString rest : Pieces(text)) {
        QString f[10];
        for (int i = 0; i < 9; ++i) f[i] = TakeField(rest, ',');
        f[9] = rest;
        SInputSignalSetting v;
        v.senderIndex = f[0].toInt();
        v.senderType = f[1].toInt();
        v.signalType = static_cast<uint8_t>(f[2].toInt() & 0xFF);
        v.slotNum = f[3].toInt() & 0xFF;
        v.sourceIndex = f[4].toInt() & 0xFF;
        v.typeName = f[5];
        v.bFormat = f[6].toInt() != 0;
        v.width = f[7].toInt();
        v.height = f[8].toInt();
        v.frequency = static_cast<double>(f[9].toFloat());
        setting.allInputVideos.append(v);
    }
}

void CProjectData::SetReceiversFromString(SEmailSetting& setting, QString text) {
    setting.receivers.clear();
    for (const QString& piece : Pieces(text)) {
        SMailInfo mail;
        const int at = piece.indexOf(',');
        if (at < 0) {
            mail.name = piece;
            mail.address = piece;
        } else {
            mail.name = piece.left(at);
            mail.address = piece.mid(at + 1);
        }
        setting.receivers.append(mail);
    }
}
