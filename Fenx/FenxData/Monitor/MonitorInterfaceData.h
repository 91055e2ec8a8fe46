#pragma once
// The monitoring settings: which checks run, their thresholds and the alert
// mail. They travel with the project. Two default variants exist: the
// ordinary one and one for screens behind a video-output processor, whose
// cards usually carry no sensors or backup loops.
#include <QList>
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"

// One expected input of one sender.
struct FENXDATA_EXPORT SInputSignalSetting {
    int senderIndex = 0;
    int senderType = 0;  // applies only while the detected sender has this type
    uint8_t signalType = 0;
    int slotNum = 0;
    int sourceIndex = 0;
    bool bFormat = false;  // also check width, height and frequency
    int width = 0;
    int height = 0;
    double frequency = 0.0;  // hertz
    QString typeName;

    bool operator!=(const SInputSignalSetting& other) const;
};
using InputVideoArray = QList<SInputSignalSetting>;

struct FENXDATA_EXPORT SSenderSetting {
    bool bMonitorInputSignal = true;
    bool bMonitorSenderFreeze = true;
    bool bMonitorSenderBlackout = true;
    bool bMonitorBrightnessZero = true;
    InputVideoArray allInputVideos;  // for all senders

    void SetToDefault();
    bool operator!=(const SSenderSetting& other) const;
};

struct FENXDATA_EXPORT SLineSetting {
    bool bMonitorCableError = false;
    bool bSelfBackup = true;

    void SetToDefault();
    void SetToDefaultForVideo();
    bool operator!=(const SLineSetting& other) const;
};

// Receiving-card checks: degrees Celsius, percent, volts.
struct FENXDATA_EXPORT SRecevierSetting {
    bool bMonitorTemperature = true;
    int temperatureValue = 60;
    bool bMonitorHumidity = true;
    int humidityValue = 85;
    bool bMonitorSmog = false;
    bool bMonitorFan = false;
    bool bMonitorCabinetDoor = false;
    bool bMonitorPower1 = true;
    bool bMonitorPower2 = true;
    bool bMonitorPower3 = true;
    bool bMonitorPower4 = true;
    bool bMonitorPower5 = true;
    bool bMonitorVoltage1 = false;
    double voltage1Min = 5.0;
    double voltage1Max = 12.0;
    bool bMonitorVoltage2 = false;
    double voltage2Min = 5.0;
    double voltage2Max = 12.0;
    bool bMonitorVoltage3 = false;
    double voltage3Min = 5.0;
    double voltage3Max = 12.0;
    bool bMonitorVoltage4 = false;
    double voltage4Min = 5.0;
    double voltage4Max = 12.0;
    bool bCableDetection = false;

    void SetToDefault();
    void SetToDefaultForVideo();
    // Voltage bounds closer than 0.001 count as equal.
    bool operator!=(const SRecevierSetting& other) const;
};

struct FENXDATA_EXPORT SMailInfo {
    QString name;
    QString address;

    bool operator!=(const SMailInfo& other) const;
};
using SMailInfos = QList<SMailInfo>;

struct FENXDATA_EXPORT SEmailSetting {
    bool bEnable;
    bool bRecoverNotice;   // mail when the warnings have cleared
    int repeatErrorTimes;  // cycles with warnings before the first mail
    bool sslEncryption;
    int senderPort;
    QString senderAddress;
    QString senderPassword;  // as entered; protected only when written to a file
    // A protected password of a project file that cannot be opened here
    // (another user or machine), written back unchanged while senderPassword
    // is empty; never used to log in.
    QString keptPassword;
    QString senderServer;
    SMailInfos receivers;

    SEmailSetting();
    SEmailSetting(const SEmailSetting& other) = default;
    SEmailSetting& operator=(const SEmailSetting& other) = default;

    void SetToDefault();
    // Resets only the sending account.
    void SenderSetToDefault();
    bool operator!=(const SEmailSetting& other) const;
};

class FENXDATA_EXPORT CMonitorInterfaceData {
public:
    CMonitorInterfaceData();
    ~CMonitorInterfaceData();
    CMonitorInterfaceData(const CMonitorInterfaceData& other) = default;
    CMonitorInterfaceData& operator=(const CMonitorInterfaceData& other);
    bool operator!=(const CMonitorInterfaceData& other) const;

    void SetToDefault();
    void SetToDefaultForVideo();

    void SetIntervalTime(int seconds) { m_intervalTime = seconds; }
    int GetIntervalTime() const { return m_intervalTime; }

    // The getters hand out the members so that a caller edits single
    // switches of its own copy in place.
    void SetSenderSetting(const SSenderSetting& setting);
    SSenderSetting* GetSenderSetting() { return &m_senderSettings; }
    void SetLineSetting(const SLineSetting& setting);
    SLineSetting* GetLineSetting() { return &m_lineSettings; }
    void SetReceiverSetting(const SRecevierSetting& setting);
    SRecevierSetting* GetReceiverSetting() { return &m_receiverSettings; }
    void SetMailSetting(const SEmailSetting& setting);
    SEmailSetting* GetMailSetting() { return &m_mailSetting; }

private:
    int m_intervalTime = 10;  // seconds between two monitoring cycles
    SSenderSetting m_senderSettings;
    SLineSetting m_lineSettings;
    SRecevierSetting m_receiverSettings;
    SEmailSetting m_mailSetting;
};
