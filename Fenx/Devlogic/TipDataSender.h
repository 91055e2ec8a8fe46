#pragma once
// Tips of single senders, fibres, ports and cards.
#include <QObject>
#include <QString>
#include <QStringList>

#include "Monitor/MonitorCommonDef.h"

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CTipDataSender : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                  CMonitorTipsData* tips);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

public:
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

private:
    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    CMonitorRcvShowData* m_pRcvShowData = nullptr;
    CMonitorTipsData* m_pTipsData = nullptr;
    CMonitorWorkerLife m_life;
};
