#pragma once
// Definitions shared by the monitoring records and the monitoring logic:
// the views of the monitoring page, the scope of a warning tip and one
// detected input signal.
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

using DWORD = uint32_t;

using MapDWORDBOOL = QMap<uint32_t, bool>;
using MapDWORDCString = QMap<uint32_t, QString>;
using MapInt64CString = QMap<int64_t, QString>;
using MapDWORDDWORD = QMap<uint32_t, uint32_t>;

// The monitoring views; the per-card texts use the views 2 to 10.
enum ERenderType : int32_t {
    ert_Feedstage = 0,
    ert_Receiver = 1,
    ert_RcvTemperature = 2,
    ert_RcvHumidity = 3,
    ert_RcvSmoke = 4,
    ert_RcvFan = 5,
    ert_RcvCabinetDoor = 6,
    ert_RcvCableError = 7,
    ert_RcvCableDetection = 8,
    ert_RcvPower = 9,
    ert_RcvVoltage = 10,
    ert_rtCount = 11,
};

// What a monitoring view shows: all senders, a group, one sender or one
// fibre link.
enum ERenderPrcInfo : int32_t {
    erp_AllSender = 0,
    erp_GroupInfo = 1,
    erp_SingleSender = 2,
    erp_FiberInfo = 3,
};

struct SMonitorShow {
    ERenderPrcInfo prcInfo = erp_AllSender;
    ERenderType rendType = ert_Feedstage;

    SMonitorShow() = default;
    SMonitorShow(ERenderPrcInfo prc, ERenderType rend) : prcInfo(prc), rendType(rend) {}
    bool operator!=(const SMonitorShow& other) const {
        return prcInfo != other.prcInfo || rendType != other.rendType;
    }
};

// One input signal detected on a sender.
struct SInputSignalInfo {
    int slotNum = 0;
    int sourceIndex = 0;
    uint8_t signalType = 0;
    int width = 0;
    int height = 0;
    double frequency = 0.0;
    QString signalName;
};
using SignalArray = QList<SInputSignalInfo>;
