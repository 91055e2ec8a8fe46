/*
 * Probes serial ports for a meter: each candidate port is opened at the baud rates the drivers
 * need, and the drivers are tried in turn until one's Connect returns kMeterOk. The port, the
 * current driver and its type belong to the single instance, and drivers reach the port through
 * GetInstance, so one probe has to end before the next begins. Success leaves the port open and
 * the driver in place for GetMinolta; a probe that runs out of drivers resets the port.
 */
#include "ChromameterDetector.h"

#include <QSerialPortInfo>
#include <QtGlobal>
#include <mutex>

#include "MeterDrivers.h"

CChromameterDetector* CChromameterDetector::m_pInstance = nullptr;
CChromameterDetector::CClear CChromameterDetector::m_clear;

namespace {

// Covers only the creation in GetInstance; calls on the instance are not serialised by it.
std::mutex g_instanceMutex;

constexpr unsigned int kSlowBaud = 9600;
constexpr unsigned int kFastBaud = 115200;

constexpr QSerialPort::Parity kParity = QSerialPort::NoParity;
constexpr unsigned char kDataBits = 8;
constexpr QSerialPort::StopBits kStopBits = QSerialPort::OneStop;
constexpr QSerialPort::FlowControl kFlow = QSerialPort::NoFlowControl;

}  // namespace

// Runs when the static m_clear is destroyed at program end, so the instance and the driver it owns
// go without an explicit call.
CChromameterDetector::CClear::~CClear() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CChromameterDetector* CChromameterDetector::GetInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (m_pInstance == nullptr) m_pInstance = new CChromameterDetector();
    return m_pInstance;
}

CChromameterDetector::CChromameterDetector()
    : m_devicePath(qEnvironmentVariable("FENX_METER_PORT")) {}

CChromameterDetector::~CChromameterDetector() {
    // The driver may still use the port from its thread: it goes first.
    delete m_pMinolta;
    m_pMinolta = nullptr;
    m_port.Reset();
}

// Stores -1 and returns false when no port answers; a null pointer is refused before any port is
// opened.
bool CChromameterDetector::DetectByNumber(int* portNumber) {
    if (portNumber == nullptr) return false;
    *portNumber = FindProlificComNumber();
    return *portNumber > 0;
}

bool CChromameterDetector::DetectByName(QString& portName) {
    portName = FindProlificComName();
    return !portName.isEmpty();
}

QList<SMeterPortInfo> CChromameterDetector::ListPorts() const {
    if (m_lister) return m_lister();
    QList<SMeterPortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.append({info.portName(), info.systemLocation(), info.description()});
    }
    return ports;
}

int CChromameterDetector::FindProlificComNumber() {
    for (const SMeterPortInfo& info : ListPorts()) {
        // Ports whose description names Bluetooth (in Chinese) are passed over without being
        // opened.
        if (info.description.contains(QStringLiteral("蓝牙"))) continue;
        if (!info.portName.contains(QLatin1String("COM"))) continue;
        // "COM12" has its M at index 2, so the text from index 3, "12", gives port 12; a bare
        // "COM" leaves no digits and is skipped.
        const int m = info.portName.indexOf(QLatin1Char('M'));
        bool ok = false;
        const int number = info.portName.mid(m + 1).toInt(&ok, 10);
        if (!ok || number < 1 || number > 254) continue;
        if (TryConnect(number)) return number;
    }
    return -1;
}

bool CChromameterDetector::IsMeterPortName(const QString& portName) {
    if (portName.contains(QLatin1String("cu.usb"))) return true;
    // Linux USB serial adapters, also given as a device path; Bluetooth
    // serial links (rfcomm) are not.
    const QString base = portName.mid(portName.lastIndexOf(QLatin1Char('/')) + 1);
    return base.startsWith(QLatin1String("ttyUSB")) || base.startsWith(QLatin1String("ttyACM"));
}

QString CChromameterDetector::FindProlificComName() {
    // A configured path is tried alone: the name filter is not applied, and a failure does not
    // fall back to the listed ports.
    if (!m_devicePath.isEmpty()) return TryConnect(m_devicePath) ? m_devicePath : QString();
    for (const SMeterPortInfo& info : ListPorts()) {
        if (!IsMeterPortName(info.portName)) continue;
        if (TryConnect(info.portName)) return info.portName;
    }
    return QString();
}

// Deletes the previous driver before creating the next, so at most one exists. The type is
// recorded only once Connect succeeded; a driver that failed stays in m_pMinolta until the next
// try or ReleaseMinolta.
bool CChromameterDetector::TryDriver(int type) {
    delete m_pMinolta;
    m_pMinolta = CreateMeterDriver(type);
    if (m_pMinolta == nullptr) return false;
    if (m_pMinolta->Connect() != kMeterOk) return false;
    m_nType = type;
    return true;
}

bool CChromameterDetector::ReopenAt(const QString& name, unsigned int baudRate) {
    m_port.Reset();
    return m_port.Open(name, baudRate, kParity, kDataBits, kStopBits, kFlow, false);
}

bool CChromameterDetector::TryConnect(int portNumber) {
    if (portNumber < 1 || portNumber > 254) return false;
    m_nPort = portNumber;
    m_nType = kMeterNone;
    m_port.Reset();
    if (!m_port.Open(portNumber, kSlowBaud, kParity, kDataBits, kStopBits, kFlow, false)) {
        return false;
    }
    for (int type : {kMeterCs2000, kMeterCas40, kMeterLuminance, kMeterPhotoResearch}) {
        if (TryDriver(type)) return true;
    }
    // Copied first, because ReopenAt resets the port before opening it again.
    const QString name = m_port.portName();
    if (!ReopenAt(name, kFastBaud)) return false;
    if (TryDriver(kMeterWuHan)) return true;
    m_port.Reset();
    return false;
}

bool CChromameterDetector::TryConnect(const QString& portName) {
    m_nType = kMeterNone;
    if (!ReopenAt(portName, kSlowBaud)) return false;
    // The fast baud rate comes between the two slow groups here, so a full probe opens the port
    // three times; the overload by number tries all four slow drivers on one opening.
    if (TryDriver(kMeterCs2000) || TryDriver(kMeterCas40)) return true;
    if (!ReopenAt(portName, kFastBaud)) return false;
    if (TryDriver(kMeterWuHan)) return true;
    if (!ReopenAt(portName, kSlowBaud)) return false;
    if (TryDriver(kMeterLuminance) || TryDriver(kMeterPhotoResearch)) return true;
    m_port.Reset();
    return false;
}

void CChromameterDetector::ReleaseMinolta() {
    delete m_pMinolta;
    m_pMinolta = nullptr;
}

// For buffers made with new[], as Read hands them out. The caller's pointer is nulled, so
// releasing twice does nothing.
void CChromameterDetector::ReleaseBuf(char** buffer) {
    if (buffer == nullptr || *buffer == nullptr) return;
    delete[] * buffer;
    *buffer = nullptr;
}

void CChromameterDetector::SetPortLister(PortLister lister) {
    m_lister = std::move(lister);
}

void CChromameterDetector::SetDevicePath(const QString& path) {
    m_devicePath = path;
}
