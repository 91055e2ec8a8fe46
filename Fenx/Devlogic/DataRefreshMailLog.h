#pragma once
// The mail and daily-record job of one cycle.
#include <QObject>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CDataRefreshMailLog : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorWarningData* warnings);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

private:
    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    CMonitorWorkerLife m_life;
};
