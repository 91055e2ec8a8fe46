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
