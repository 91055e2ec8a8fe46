/*
 * Pairs a setter with a getter for each level of the hardware, all backed by one map. The show
 * argument is part of the key, so the same sender can carry a different text per scope.
 */
#pragma once
// Texts of the warning tips shown when the pointer rests on a sender, a
// fibre link, a port or a card of a monitoring view. Keyed by sender index.
#include <QString>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"

class FENXDATA_EXPORT CMonitorTipsData {
public:
    CMonitorTipsData() = default;
    ~CMonitorTipsData() = default;
    CMonitorTipsData(const CMonitorTipsData& other) = default;
    CMonitorTipsData& operator=(const CMonitorTipsData& other) = default;

    // The setters only add or replace, and no method removes a single tip, so a text outlives its
    // warning until this is called.
    void SetToDefault() { m_warningTips.clear(); }

    void SetSenderWarningStr(const SMonitorShow& show, int senderIndex, const QString& text);
    void SetSenderFiberWarningStr(const SMonitorShow& show, int senderIndex, int fiberIndex,
                                  const QString& text);
    void SetFiberPortWarningStr(const SMonitorShow& show, int senderIndex, int fiberIndex,
                                int portIndex, const QString& text);
    void SetPortRcvWarningStr(const SMonitorShow& show, int senderIndex, int fiberIndex,
                              int portIndex, int rcvIndex, const QString& text);

    // Sender, link, port and card texts are independent entries; setting one leaves the others as
    // they are.
    QString GetSenderWarningStr(const SMonitorShow& show, int senderIndex) const;
    QString GetSenderFiberWarningStr(const SMonitorShow& show, int senderIndex,
                                     int fiberIndex) const;
    QString GetFiberPortWarningStr(const SMonitorShow& show, int senderIndex, int fiberIndex,
                                   int portIndex) const;
    QString GetPortRcvWarningStr(const SMonitorShow& show, int senderIndex, int fiberIndex,
                                 int portIndex, int rcvIndex) const;

private:
    // Held by value, so the defaulted copies carry all texts along.
    MapInt64CString m_warningTips;
};
