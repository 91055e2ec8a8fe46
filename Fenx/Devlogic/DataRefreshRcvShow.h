#pragma once
// The receiver display texts of one cycle.
#include <QObject>
#include <QString>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CDataRefreshRcvShow : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorRcvShowData* rcvShow);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

public:
    // The text of one quantity of the card detected at (address, port,
    // position): empty without a record, "--" without valid data.
    QString MakeRcvTempShowStr(unsigned int address, int port, int card);
    QString MakeRcvHumidityShowStr(unsigned int address, int port, int card);
    QString MakeRcvSmogShowStr(unsigned int address, int port, int card);
    QString MakeRcvFanShowStr(unsigned int address, int port, int card);
    QString MakeRcvCabinetShowStr(unsigned int address, int port, int card);
    QString MakeRcvCableErrorShowStr(unsigned int address, int port, int card);
    QString MakeRcvPowerShowStr(unsigned int address, int port, int card);
    QString MakeRcvVoltageShowStr(unsigned int address, int port, int card);
    QString MakeCableDetectionShowStr(unsigned int address, int port, int card);

private:
    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorRcvShowData* m_pRcvShowData = nullptr;
    CMonitorWorkerLife m_life;
};
