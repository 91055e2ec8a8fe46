#pragma once
// Tips of single senders, fibres, ports and cards.
#include <QString>
#include <QStringList>

#include "Monitor/MonitorCommonDef.h"

#include "MonitorCycleJob.h"

class DEVLOGIC_EXPORT CTipDataSender : public CMonitorCycleJob {
    Q_OBJECT

public:
    void ThreadStart() override;

    QString MakeSenderWarningStr(int sender);
    QString MakeSenderFiberWarningStr(int sender, int fiber);
    QString MakeFiberPortWarningStr(const SMonitorShow& show, int sender, int fiber, int port);
    QString MakeRcvWarningStr(const SMonitorShow& show, int sender, int fiber, int port, int card);
    void GetVideoErrorStrings(int sender, int kind, QStringList& names) const;
    void GetFiberErrorString(int sender, int kind, QStringList& names) const;

private:
    unsigned int AddressOf(int sender) const;
    int PortsPerFiber(int sender) const;
    QString LoopText(unsigned int address, int port) const;
    // "接收卡" + card list + text for the flags in mask, in table order.
    QStringList CardLines(unsigned int address, int port, unsigned int mask) const;
};
