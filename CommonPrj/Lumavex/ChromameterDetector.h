#pragma once
// Finds the meter: walks the serial ports and tries the drivers on each until
// one completes its connection exchange. Owns the one port and the driver
// that answered.
#include <QList>
#include <QString>
#include <functional>

#include "IMinolta.h"
#include "LumavexExport.h"
#include "SerialPort.h"

// One serial port as the system lists it.
struct SMeterPortInfo {
    QString portName;
    QString systemLocation;
    QString description;
};

class LUMAVEX_EXPORT CChromameterDetector {
public:
    using PortLister = std::function<QList<SMeterPortInfo>()>;

    static CChromameterDetector* GetInstance();
    virtual ~CChromameterDetector();

    bool DetectByNumber(int* portNumber);
    bool DetectByName(QString& portName);
    int FindProlificComNumber();
    QString FindProlificComName();
    bool TryConnect(int portNumber);
    bool TryConnect(const QString& portName);
    void ReleaseMinolta();
    static void ReleaseBuf(char** buffer);

    int GetMeterType() const { return m_nType; }
    int GetPortNumber() const { return m_nPort; }
    IMinolta* GetMinolta() const { return m_pMinolta; }
    CSerialPort& SerialPort() { return m_port; }

    // Ports the searches walk (the system's list unless replaced; a null
    // lister puts the system's back).
    void SetPortLister(PortLister lister);
    // A device path that the search by name tries in place of the listed
    // ports (empty: the listed ports). Starts from the environment variable
    // FENX_METER_PORT.
    void SetDevicePath(const QString& path);
    QString GetDevicePath() const { return m_devicePath; }
    // Whether the search by name tries a port of this name.
    static bool IsMeterPortName(const QString& portName);

private:
    CChromameterDetector();
    bool TryDriver(int type);
    bool ReopenAt(const QString& name, unsigned int baudRate);
    QList<SMeterPortInfo> ListPorts() const;

    class CClear {
    public:
        ~CClear();
    };

    static CChromameterDetector* m_pInstance;
    static CClear m_clear;

    int m_nType = kMeterNone;
    int m_nPort = 0;
    IMinolta* m_pMinolta = nullptr;
    CSerialPort m_port;
    PortLister m_lister;
    QString m_devicePath;
};
