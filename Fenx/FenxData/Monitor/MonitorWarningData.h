#pragma once
// The warnings of one monitoring cycle, per sender, expected input, fibre
// link, output port (loop-backup records) and receiving card, keyed by the
// sender ID. The values are written by the monitoring logic; only the bits
// the queries name are interpreted here.
#include <QList>
#include <QMap>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"

// Inner maps are held by value: every copy of the record owns its own, and
// an inner map exists only together with its first entry.
using SenderWarning = QMap<uint32_t, DWORD>;
using SenderSignalWarning = QMap<uint32_t, MapDWORDDWORD>;
using SenderFiberWarning = QMap<uint32_t, MapDWORDDWORD>;
using SenderPortWarning = QMap<uint32_t, QMap<uint32_t, int64_t>>;
using SenderPortRcvWarning = QMap<uint32_t, QMap<uint32_t, MapDWORDDWORD>>;

// Warning flags of a receiving card.
enum EMonitorReceiverFlag : unsigned int {
    RCV_WARN_NOT_CONNECTED = 0x1,  // no data
    RCV_WARN_TEMPERATURE = 0x2,
    RCV_WARN_HUMIDITY = 0x4,
    RCV_WARN_SMOKE = 0x8,
    RCV_WARN_FAN = 0x10,  // never set
    RCV_WARN_CABINET_DOOR = 0x20,
    RCV_WARN_CABLE_ERRORS = 0x40,  // network-cable bit errors
    RCV_WARN_POWER1 = 0x80,        // power 2 to 5 follow bit by bit
    RCV_WARN_POWER5 = 0x800,
    RCV_WARN_VOLTAGE1 = 0x1000,  // external voltages 2 and 3 follow
    RCV_WARN_VOLTAGE3 = 0x4000,
    RCV_WARN_CARD_VOLTAGE = 0x8000,
    RCV_WARN_RIBBON_CABLE = 0x10000,
};

class FENXDATA_EXPORT CMonitorWarningData {
public:
    // Sender flags.
    static constexpr DWORD kSenderNotDetected = 0x1;
    // Fibre-link flags.
    static constexpr DWORD kFiberDisconnected = 0x1;
    static constexpr DWORD kFiberPortWarning = 0x2;
    // Fault code of a port without a loop-backup fault; never stored.
    static constexpr DWORD kNoLoopbackError = 0xFFFF0000u;

    CMonitorWarningData() = default;
    ~CMonitorWarningData() = default;
    CMonitorWarningData(const CMonitorWarningData& other) = default;
    CMonitorWarningData& operator=(const CMonitorWarningData& other);

    void SetToDefault();

    void SetSenderWarning(unsigned int senderID, unsigned int flags);
    void SetSenderSignalWarning(unsigned int senderID, unsigned int inputKey, unsigned int state);
    void SetSenderFiberWarning(unsigned int senderID, unsigned int fiberIndex, unsigned int flags);
    void SetSenderPortWarning(unsigned int senderID, unsigned int port, long long record);
    void SetSenderPortRcvWarning(unsigned int senderID, unsigned int port, unsigned int rcvIndex,
                                 unsigned int flags);

    bool HasWarning() const;
    bool HasSenderWarning(unsigned int senderID) const;
    bool HasOnlySenderWarning(unsigned int senderID) const;
    bool HasSenderSignalWarning(unsigned int senderID) const;
    bool HasSenderLoopBackupWarning(unsigned int senderID) const;
    // Ports behind fibre link f are f * n to f * n + n - 1.
    bool HasSenderFiberWarning(unsigned int senderID, int fiberIndex, int portsPerFiber) const;
    bool HasSenderPortWarning(unsigned int senderID, int port) const;
    bool HasSenderRcvWarning(unsigned int senderID, unsigned int mask) const;
    bool HasSenderFiberRcvWarning(unsigned int senderID, int fiberIndex, int portsPerFiber,
                                  unsigned int mask) const;
    bool HasSenderPortRcvWarning(unsigned int senderID, int port, int rcvIndex,
                                 unsigned int mask) const;

    DWORD GetSenderWarningFlag(unsigned int senderID) const;
    void GetSenderSignalWarnings(unsigned int senderID, MapDWORDDWORD& out) const;
    void GetSenderFiberDiscnnt(unsigned int senderID, QList<int>& out) const;
    void GetSenderFiberWarning(unsigned int senderID, QList<int>& out) const;

    int GetLoopbackErrorCount() const;
    // Unpacks the loop-backup record at the index (ascending sender ID, then
    // port). False when the index is out of range (outputs untouched) and
    // when the record is the backup end of a pair whose main sender is
    // present, so that each fault is reported once.
    bool GetLoopbackErrorInfo(int index, int& mainSender, int& mainPort, int& backupSender,
                              int& backupPort, int& codeHigh, int& codeLow) const;
    DWORD GetLoopbackErrorInfo(unsigned int senderID, int port) const;

    DWORD GetSenderPortRcvWarning(unsigned int senderID, int port, int rcvIndex) const;
    void GetReceiversWarning(unsigned int senderID, int port, MapDWORDDWORD& out) const;

private:
    bool PortHasWarning(unsigned int senderID, uint32_t port) const;

    SenderWarning m_senderWarnings;
    SenderSignalWarning m_senderSignalWarnings;
    SenderFiberWarning m_senderFiberWarnings;
    SenderPortWarning m_senderPortWarnings;
    SenderPortRcvWarning m_senderPortRcvWarnings;
};
