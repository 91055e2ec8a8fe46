#pragma once
// What one monitoring cycle found on the hardware: one record per detected
// sender and one per detected receiving card.
#include <QMap>
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"

// The state of one sender.
struct FENXDATA_EXPORT SDetectSenderData {
    uint8_t prcClass = 0;  // EnPrcClass; 0 when not set
    int type = 0;
    bool bVideoOutput = false;
    bool bFiberx2 = false;
    uint8_t testMode = 0;  // 0 when off
    uint32_t senderID = 0;
    bool bSupportVideo = false;
    bool bSupportSaveProject = false;
    int fiberCount = 0;  // 0 for plain Ethernet outputs
    int fiberPortCount = 0;
    int portCount = 0;
    int bBrightnessValue = 0;  // percent, a number despite its name
    bool bLocked = false;
    bool bBlack = false;
    float fBlackFadeTime = 0.0f;
    bool bBetterGray = false;
    bool bCnntFromSender = false;
    uint32_t fiberCnntPortInfo = 0;  // bit i: fibre link i connected
    float temperature = 0.0f;        // degrees Celsius
    // Bit i (byte i / 8, bit i % 8) over the 160 port slots.
    uint8_t portCnntRcvInfo[20] = {};
    uint8_t portBackupInfo[20] = {};
    QString name;
    QString typeName;
    QString showTypeName;
    SignalArray allInputSignal;
};

// The state of one receiving card.
struct FENXDATA_EXPORT SDetectReceiverData {
    uint32_t senderID = 0;
    int portIndex = 0;
    int connectionIndex = 0;  // position in the chain of the port
    QString typeStr;
    bool bConnnectNextRcv = false;
    bool bCableOK = false;
    double cableErrorRate = 0.0;  // errors per million
    bool bHasHarrowel = false;    // a monitoring card is attached
    bool bTemperatureValid = false;
    double temperature = 0.0;
    bool bHumidityValid = false;
    double humidity = 0.0;
    bool bSmogValid = false;
    bool bHasSmog = false;
    bool bFan1DataValid = false;
    bool bFan1Enable = false;
    bool bSpeed1Valid = false;
    int fan1RSpeed = 0;
    bool bFan2DataValid = false;
    bool bFan2Enable = false;
    bool bSpeed2Valid = false;
    int fan2RSpeed = 0;
    bool bCabinetDoorValid = false;
    bool bCabinetDoorOpen = false;
    bool bPower1DataValid = false;
    bool bPower1Error = false;
    bool bPower2DataValid = false;
    bool bPower2Error = false;
    bool bPower3DataValid = false;
    bool bPower3Error = false;
    bool bPower4DataValid = false;
    bool bPower4Error = false;
    bool bPower5DataValid = false;
    bool bPower5Error = false;
    bool bVoltage1DataValid = false;
    double voltage1Value = 0.0;
    bool bVoltage2DataValid = false;
    double voltage2Value = 0.0;
    bool bVoltage3DataValid = false;
    double voltage3Value = 0.0;
    bool bVoltage4DataValid = false;
    double voltage4Value = 0.0;
    uint32_t runningTime = 0;
    uint32_t totalRunTime = 0;
    uint8_t cableDetection[8] = {};
};

// Records are owned here; the inner maps are held by value and exist only
// with their first entry.
using DetectSenderData = QMap<uint32_t, SDetectSenderData*>;
using DetectConnectionRcvData = QMap<int, SDetectReceiverData*>;
using DetectPortRcvData = QMap<int, DetectConnectionRcvData>;
using DetectSenderPortRcvData = QMap<uint32_t, DetectPortRcvData>;

class FENXDATA_EXPORT CMonitorDetectData {
public:
    CMonitorDetectData() = default;
    ~CMonitorDetectData();
    CMonitorDetectData(const CMonitorDetectData& other);
    CMonitorDetectData& operator=(const CMonitorDetectData& other);

    void SetToDefault();
    void SetStarLink(bool on) { m_bStarLink = on; }
    bool IsStarLink() const { return m_bStarLink; }

    // Takes ownership; a record stored under the same ID is deleted.
    void AddSenderData(unsigned int senderID, SDetectSenderData* data);
    SDetectSenderData* GetSenderData(unsigned int senderID) const;
    int GetSenderDataCount() const { return m_allSenderDatas.size(); }
    // Counted in ascending ID order.
    SDetectSenderData* GetSenderDataByIndex(int index) const;

    // Takes ownership; a record at the same position is deleted.
    void AddRcvData(unsigned int senderID, int portIndex, int connectionIndex,
                    SDetectReceiverData* data);
    SDetectReceiverData* GetRcvData(unsigned int senderID, int portIndex,
                                    int connectionIndex) const;
    int GetRcvDataCount() const { return m_rcvCount; }
    // -1 as sender ID means every sender, -1 as port every port.
    int GetRcvDataCount(unsigned int senderID, int portIndex) const;
    // Counted by sender ID, then port, then connection index, all ascending.
    SDetectReceiverData* GetRcvDataByIndex(int index) const;

private:
    DetectSenderData m_allSenderDatas;
    DetectSenderPortRcvData m_allRcvDatas;
    int m_rcvCount = 0;
    bool m_bStarLink = false;
};
